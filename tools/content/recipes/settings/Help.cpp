#include "content/Sources.h"
#include "content/recipes/settings/SettingsArt.h"

namespace wt::content::parents {
namespace {

using namespace palette;

/// Of the holder of the texts and of the answer box alike, which makes an answer just fill the box.
constexpr double textWidth = 940;

// The heading and the categories are placed by the middle of the tabs, and are drawn below their origins to clear them.

Art heading() {
    Movie line;
    line.add(smallPrint("Tap a question to read its answer. Drag the list to see more.", 32, 1120)).at({-560, 62});
    return line;
}

Movie category(std::string_view caption) {
    constexpr Rect box = Rect::around({}, 420, 80);
    Movie button(2);
    button.touchArea(Path::rectangle(Rect::around({}, box.width, fingerSize)));
    Shape plain;
    plain.box(box, lighter(blue, 0.4), 40).box(box.grown(-4), white, 36).add(lettering(caption, 38, darker(blue, 0.3)));
    button.add(plain).only(1);
    button.add(pillButton(caption, blue, box.width, box.height)).only(2);
    return button.stopAt(1);
}

Art categories() {
    Movie row;
    row.extent({-560, 70, 1120, 1});
    row.add(category("Using the App"), "general").at({-225, 70});
    row.add(category("Problems & Tips"), "other").at({225, 70});
    return row;
}

/// It is stretched to the screen's aspect, which a thin rim and small corners hide.
Art answerFrame() {
    constexpr Rect box{0, 0, textWidth, 530};
    return Movie::of(Shape().box(box, blue, 28).box(box.grown(-7), cream, 21));
}

} // namespace

void helpRecipe(Content& content) {
    content.art(inLibrary("faqtext"), heading);
    content.art(inLibrary("faqcat"), categories);
    content.art(inLibrary("FAQ1"), [] {
        return Movie::of(Movie::of(Shape().box({0, 0, textWidth, 10}, white)), "bg");
    });
    content.art(inLibrary("FAQ"), answerFrame);
    content.art(inLibrary("backForfaq"), [] { return Movie::of(roundButton(Sign::Close, red)); });
    content.file(inApp("faq.xml"), [] { return readSource("data/faq.xml"); });
}

} // namespace wt::content::parents
