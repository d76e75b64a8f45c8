/*
 * Supplies the pieces of the questionnaire: the sheet, its tick box and buttons, a loading note
 * and the file of questions. The pieces are entered separately under library names, and nothing
 * here joins them into a page. The questions themselves come from a data file, so wording can
 * change without touching the art.
 */
#include "content/Sources.h"
#include "content/recipes/settings/SettingsArt.h"

namespace wt::content::parents {
namespace {

using namespace palette;

Art loadingText() {
    Movie note;
    note.add(panel(Rect::around({}, 620, 500), purple));
    note.add(bobbing(mascot(220), 30)).at({0, -50});
    note.add(lettering("Loading...", 64, ink)).at({0, 150});
    return note;
}

/// The questions fill it from the top, so its picture keeps to the bottom.
Art sheet() {
    constexpr Rect box{0, 0, 1080, 600}, inside{17, 17, 1046, 549};
    Shape meadow;
    for (int i = 0; i < 6; ++i) meadow.add(flower(46 + i % 3 * 8, brightColor(2 * i)), {220.0 + 105 * i, 545});
    // The grass is filled after the flowers are added, so it covers the lower ends of their stems.
    // The crop that follows, with its round corners, keeps the meadow within the panel's rim.
    meadow.fill(rolling(inside, 532, 7, 4), grass);
    Movie page;
    page.add(panel(box, green, white).add(meadow.cropped(Path::rectangle(inside, 67))));
    page.add(swaying(mascot(84))).at({115, 508});
    return page;
}

/// Four times its width is the room that a row has beside its label.
Art tickBox() {
    constexpr Rect box{0, 0, 32, 32};
    Movie art;
    // The extent fixes the width at 32, although the visible box is drawn 2 smaller on each side.
    // That makes 128 of room beside the label, so a change of size here also moves the layout of
    // the rows.
    art.extent(box).add(Shape().box(box.grown(-2), ink, 8).box(box.grown(-4), white, 6));
    art.add(Movie::of(sign(Sign::Tick, darker(green, 0.2)).fitted(box.grown(-6))), "selectt");
    return art;
}

} // namespace

void questionnaireRecipe(Content& content) {
    content.art(inLibrary("Loadingtext"), loadingText);
    content.art(inLibrary("mClip"), sheet);
    content.art(inLibrary("radiobtn"), tickBox);
    // It has a touch area but no picture, so it can take touches without being seen.
    content.art(inLibrary("coverbox"), [] { return Movie().touchArea(Path::rectangle({0, 0, 100, 100})); });
    content.art(inLibrary("nextbutton2"), [] { return twoFrameButton(pillButton("Next", blue, 280, fingerSize)); });
    content.art(inLibrary("startBtn"), [] { return Movie::of(pillButton("Start", green, 250, 104).cornered()); });
    content.art(inLibrary("reviewBtn"), [] { return figureButton({0, 0, 200, 200}, orange, "star", "Review"); });
    content.art(inLibrary("mailusBtn"), [] { return figureButton({0, 0, 250, 180}, blue, "envelope", "Write to us"); });
    content.file(onSite("androidTemp/feedback.xml"), [] { return readSource("data/feedback.xml"); });
}

} // namespace wt::content::parents
