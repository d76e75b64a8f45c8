// The parental question, the panel with its tabs, the home view and the list of downloads.

#include "content/recipes/settings/SettingsArt.h"

namespace wt::content::parents {
namespace {

using namespace palette;

// The sum is not drawn here: "wrongAnsTxt" is an empty text field for it. The field starts at x =
// -280 and is 560 wide with centred type, which puts its middle on that of the white box behind
// it.
Art parentalLock() {
    Movie box;
    box.add(panel(Rect::around({}, 1120, 580), purple));
    box.add(lettering("For grown-ups: what is the sum?", 40, darker(purple, 0.2))).at({0, -226});
    box.add(Shape().box(Rect::around({}, 560, 116), white, 30)).at({0, -126});
    box.add(Art({.size = 80, .color = ink, .bold = true, .align = Align::Centre, .width = 560}, ""), "wrongAnsTxt")
        .at({-280, -176});
    box.add(figure("locked", 130)).at({-445, -180});
    box.add(swaying(mascot(130))).at({-460, 185});
    box.add(twoFrameButton(roundButton(Sign::Close, red).scaled(fingerSize / 100)), "cancelBtn").at({465, -195});

    // The children's names go by position, so this order must match the digit worked out from k:
    // (k + 1) % 10 gives 1 to 9 and then 0 for the last.
    constexpr std::array keys = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "zero"};
    for (int k = 0; k < int(keys.size()); ++k) {
        const Shape key = roundButton(lettering(std::to_string((k + 1) % 10), 62, white), blue).scaled(1.38);
        // Five keys a row, 150 apart. The division k / 5 is between integers, so it yields row 0
        // or 1 and the rows lie at 28 and 176. For k = 7 the key "eight" goes to x = 0, y = 176.
        box.add(Movie::of(key), keys[k]).at({(k % 5 - 2) * 150.0, 28.0 + k / 5 * 148});
    }
    // The outer clip exists to give the box a name of its own, "parental_lock".
    return Movie::of(box, "parental_lock");
}

/// Its origin is the middle of its top edge. Selected, it is a leaf that joins the page below.
Movie tab(std::string_view figureName, std::string_view caption) {
    constexpr Rect box{-155, 0, 310, fingerSize};
    // The leaf is rounded at all its corners but reaches down to 212. Cropping it to the box at
    // 126 cuts the lower ones off and leaves straight sides that run into the page.
    const Path leaf = Path::rectangle({box.x, 12, box.width, 200}, 30);
    Movie tab(2);
    tab.touchArea(Path::rectangle(box));
    // The two faces go on separate frames: the dark one on frame 1, where the clip stops, and the
    // cream one on frame 2.
    for (const bool selected : {false, true}) {
        Shape face = Shape().fill(leaf, selected ? cream : darker(purple, 0.25)).cropped(Path::rectangle(box));
        const Shape word = lettering(caption, 38, selected ? ink : white);
        // Figure and word are centred as a pair. For a word 100 wide the figure's middle is at
        // -57, so at 60 wide it spans -87 to -27, and the word spans -13 to 87.
        face.add(figure(figureName, 60), {-word.bounds().width / 2 - 7, 68});
        face.add(word, {37, 54 + word.bounds().height / 2});
        tab.add(face).only(selected ? 2 : 1);
    }
    return tab.stopAt(1);
}

// The page is 1400 high although the tallest screen it is meant for shows 1050, so the background
// doesn't run out.
Art settingsBox() {
    constexpr double barHeight = 130;
    constexpr Rect page{0, 0, 1400, 1400};
    Shape backing;
    backing.box(page, lighter(sky, 0.45))
        .gradient(Path::rectangle({0, barHeight, 1400, 800}), cream, lighter(sky, 0.45));
    for (const Point at : {Point{110, 560}, {1290, 470}, {1180, 740}, {260, 960}, {1010, 1010}})
        backing.add(cloud(200, white.withAlpha(0.6)), at);
    backing.box({0, 0, page.width, barHeight - 1}, purple);

    Movie box;
    box.add(backing);
    Movie back = twoFrameButton(roundButton(Sign::Back, orange).scaled(1.08));
    box.add(back.touchArea(circlePath({}, fingerSize / 2)), "backBtn1").at({82, barHeight / 2});
    // Tabs hang from their top edge, so 130 - 126 = 4 makes them end exactly where the bar meets
    // the page. Their middles are 322 apart and they are 310 wide, which leaves 12 between them.
    const double top = barHeight - fingerSize;
    box.add(tab("house", "Home"), "homebtn").at({325, top});
    box.add(tab("light-bulb", "Help"), "faq").at({647, top});
    box.add(tab("package", "Downloads"), "fileman").at({969, top});
    Movie credits = Movie::of(pillButton("Credits", teal, 220, 80));
    box.add(credits.touchArea(Path::rectangle(Rect::around({}, 230, fingerSize))), "creditsbtn").at({1262, 68});
    return box;
}

// The origin is the middle of the band's lower edge, and the shade deepens from clear at the top
// towards it. It passes input on, so that what lies beneath it can still be touched.
Art bottomShadow() {
    Movie band;
    band.add(Shape().gradient(Path::rectangle({-700, -32, 1400, 32}), ink.withAlpha(0), ink.withAlpha(0.2)))
        .passesInput();
    return band;
}

Art homeButtons() {
    struct Card {
        const char *name, *figure, *caption, *about;
        Color color;
    };
    // Feedback has to stay last: the mascot and the thanks in homeButtons are placed at index 3
    // and would otherwise lie under a different button.
    constexpr Card cards[] = {
        {"btnreview", "star", "Review", "Say what you think of the app", orange},
        {"btnsupport", "ring-buoy", "Support", "Write to us if something is wrong", blue},
        {"mailfriend", "love-letter", "Tell a Friend", "Share it with another family", pink},
        {"feedback", "memo", "Feedback", "Answer five short questions", green},
    };
    constexpr Rect box{-146, 0, 292, 390};
    // Four cards about x = 0, at -468, -156, 156 and 468. Being 292 wide, they have 20 between
    // them. A different number of cards needs another offset than 1.5.
    const auto place = [](int k) { return Point{(k - 1.5) * 312, 90}; };

    Movie view;
    view.add(rainbowLettering("For Grown-Ups", 76)).at({0, 14});
    // Seen once the feedback button has gone.
    view.add(swaying(mascot(190))).at(place(3) + Point{0, 160});
    view.add(lettering("Thank you!", 40, ink)).at(place(3) + Point{0, 310});
    for (int k = 0; const Card& card : cards) {
        // The card is 292 at its shorter side, so figureButton starts the caption at about 213.
        // The extra line at 278 goes into the room left below it.
        Movie button = figureButton(box, card.color, card.figure, card.caption);
        button.add(smallPrint(card.about, 27, 250)).at({-125, 278});
        view.add(button, card.name).at(place(k++));
    }
    return view;
}

Art ratePrompt() {
    Movie box;
    box.add(panel(Rect::around({}, 780, 520), purple));
    box.add(lettering("Enjoying Wobbletune?", 56, ink)).at({0, -182});
    // The second value given to swaying runs from 60 to 84, so the stars don't move in step.
    for (int i = 0; i < 5; ++i) box.add(swaying(smilingStar(104), 60 + 6 * i)).at({(i - 2) * 120.0, -72});
    box.add(smallPrint("A review helps other families to find it.", 34, 700)).at({-350, 8});
    box.add(Movie::of(pillButton("Not now", orange, 320, fingerSize)), "cancelBtn").at({-175, 148});
    box.add(Movie::of(pillButton("Rate us", green, 320, fingerSize)), "reviewUs").at({175, 148});
    return box;
}

// Name and size are empty fields with names, to be filled for each download. They share the row
// without overlap: the name takes 130 to 820, the size 820 to 1000, and the button's touch area
// begins at 1025.
Art downloadRow() {
    constexpr Rect row{0, 0, 1260, fingerSize};
    Movie art;
    art.add(Shape().box({0, 2, row.width, 118}, lighter(purple, 0.55), 30).box({4, 6, row.width - 8, 110}, white, 26));
    art.add(figure("package", 72)).at({70, 61});
    art.add(Art({.size = 38, .color = ink, .bold = true, .width = 690, .height = 50}, ""), "deletetext").at({130, 36});
    art.add(smallPrint("", 34, 180, Align::Right), "sizetext").at({820, 39});
    Movie button = Movie::of(pillButton("Delete", red, 200, 80));
    // The area is centred 2 below the button's middle, at 61 + 2 = 63, so its 126 fill the row
    // from 0 to 126 and it doesn't reach into the neighbouring rows.
    art.add(button.touchArea(Path::rectangle(Rect::around({0, 2}, 220, row.height))), "delbutton").at({1135, 61});
    return art;
}

Art nothingDownloaded() {
    Movie note;
    note.add(bobbing(mascot(150))).at({-430, 0});
    note.add(Art({.size = 56, .color = ink, .bold = true}, "Nothing is downloaded yet.")).at({-320, -66});
    note.add(smallPrint("Tap a card with a green arrow on the menu to fetch it.", 34, 860, Align::Left)).at({-320, 14});
    return note;
}

} // namespace

void panelRecipe(Content& content) {
    content.art(inLibrary("parentalLock"), parentalLock);
    content.art(inLibrary("settingsbox"), settingsBox);
    content.art(inLibrary("settingshadow"), bottomShadow);
    content.art(inLibrary("managerbuttons"), homeButtons);
    content.art(inLibrary("RateUs"), ratePrompt);
    content.art(inLibrary("delmovie"), downloadRow);
    content.art(inLibrary("nofiletext"), nothingDownloaded);
}

} // namespace wt::content::parents
