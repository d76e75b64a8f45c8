/*
 * Draws the controls around the letter songs: the strip of letters, its covers and round buttons,
 * and the page with all the letters. alphabetFurniture registers each piece under a path with a
 * function that draws it. The parts that must respond or change are named children, with letters
 * named alike in the strip and on the page. The strip's pieces are all 100 high, so they fit
 * together.
 */
#include "content/recipes/alphabet/LetterArt.h"

namespace wt::content::alphabet {
namespace {

using namespace palette;

constexpr Color barColor = 0xFFF1C9;

std::string nameOf(char letter) { return std::string("letter") + letter; }

// Draws a strip of 26 pitches, so 2600 wide at a pitch of 100. Touch areas are a full pitch wide
// and leave no gaps between letters, though the blocks are narrower. The dark box behind a block
// is 12 wider and shows as a border around it.
Art letterRow(double pitch) {
    Movie row;
    row.extent({0, 0, 26 * pitch, 100});
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const Point centre{pitch / 2, 54};
        Movie button;
        button.touchArea(Path::rectangle({0, 0, pitch, 100}));
        button.add(Movie::of(Shape().box(Rect::around(centre, 92, 92), ink, 24)), "bordermc");
        button.add(letterBlock(letter, 80)).at(centre);
        row.add(button, nameOf(letter)).at({(letter - 'A') * pitch, 0});
    }
    // Both badges lie in the same place, the middle of E, which is the first letter of the paid
    // pack: at a pitch of 100 that is 450. They are added last to lie over the letters.
    for (const char* badge : {"indownbtnpaid", "indownbtnfree"})
        row.add(downloadBadge(92), badge).at({4.5 * pitch, 54});
    return row;
}

/// A square end of the strip, which reaches from the origin to `side`.
Art stripCover(double side, const char* backing, const char* button, const Shape& face) {
    Movie cover;
    cover.add(Movie::of(Shape().box(Rect::between({}, {side, 100}), yellow, 0)), backing);
    cover.add(twoFrameButton(face.scaled(0.82)), button).at({side / 2, 50});
    return cover;
}

/// The letters in rows of seven, with the full song in the two places left over.
Art pageButtons() {
    constexpr double pitch = 110, size = 100;
    // Gives centres around the origin, in seven columns and four rows: A is at {-330, -165} and Z
    // at {110, 165}.
    const auto place = [](int index) { return Point{(index % 7 - 3) * pitch, (index / 7 - 1.5) * pitch}; };
    Shape toCome;
    // Starts at 4, the index of E, so that pale squares mark the places of the letters outside the
    // free pack.
    for (int index = 4; index < 26; ++index)
        toCome.box(Rect::around(place(index), size, size), white.withAlpha(0.4), 24);

    Movie buttons;
    buttons.add(Movie::of(toCome), "marker");
    Shape offer = panel(Rect::around({}, 320, 210), green);
    offer.add(rainbowLettering("E to Z", 58), {0, -56}).add(roundButton(Sign::Download, green), {0, 30});
    buttons.add(Movie::of(offer), "ABCsong_Purchase").at({0, pitch / 2});
    buttons.add(Movie(), "spare");
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        buttons.add(Movie::of(letterBlock(letter, size)), nameOf(letter)).at(place(letter - 'A'));
    Shape song;
    song.box(Rect::around({}, size + pitch, size), white, 24).box(Rect::around({}, 200, 90), yellow, 20);
    song.add(figure("musical-notes", 52), {-66, 0}).add(rainbowLettering("ABC", 56), {28, 0});
    // Places 26 and 27 follow Z, and their midpoint is {275, 165}. The button is 210 wide, which
    // is two squares and the gap of 10 between them.
    buttons.add(Movie::of(song), "songsBtn").at((place(26) + place(27)) * 0.5);
    return buttons;
}

Art page() {
    Movie logo;
    logo.extent({0, 0, 600, 200}).add(rainbowLettering("ABC Songs", 104)).at({300, 116});
    Movie root;
    root.add(Movie::of(backdrop(Scenery::Meadow)), "background");
    root.add(logo, "logo");
    root.add(pageButtons(), "buttons");
    return root;
}

} // namespace

void alphabetFurniture(Content& content) {
    content.art(inApp("AllButtons/ABC"), page);
    content.art(inLibrary("nextbutton"), [] { return Movie::of(roundButton(Sign::Next, green).cornered()); });
    content.art(inLibrary("prevbutton"), [] { return Movie::of(roundButton(Sign::Previous, green).cornered()); });
    content.art(inLibrary("scrollbar"), [] {
        return Movie::of(Shape().box({0, 0, 1000, 100}, barColor).box({0, 94, 1000, 6}, yellow));
    });
    content.art(inLibrary("scrollAlphabets"), [] { return letterRow(100); });
    content.art(inLibrary("scrollAlphabets2"), [] { return letterRow(124); });
    content.art(inLibrary("scrollbarcover1"),
                [] { return stripCover(100, "abchomebg", "homeBtn", roundButton(Sign::Home, orange)); });
    content.art(inLibrary("scrollbarcover2"),
                [] { return stripCover(-100, "ABCpausebg", "pausebtn", roundButton(Sign::Pause, blue)); });
}

} // namespace wt::content::alphabet
