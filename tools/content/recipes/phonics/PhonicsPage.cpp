/*
 * Draws the phonics menu page and registers it together with the menu button that leads to it. The
 * page holds a strip with a card a letter, and a 26-frame panel with a frame a letter for the song
 * and four activities. In the strip each pack also has one large button made of pale copies of its
 * cards. Cards and copies both take their positions from `placeOf`, which keeps them in register,
 * and `itemOf` finds the pictures for strip and panel alike.
 */
#include "content/recipes/activities/ActivityTemplate.h"
#include "content/recipes/phonics/PhonicsTemplate.h"

namespace wt::content {
namespace {

using namespace palette;

constexpr int rows = 3;
constexpr Rect cell{0, 0, 250, 188};
constexpr double packGap = 50;

struct LetterRange {
    char first, last;
    int firstColumn;
};
// A pack's first column is the number of columns that the packs before it fill: a to c fill one,
// and the twelve letters d to o fill four, so p starts at 5. A change to `rows` or to a range
// means working these out again.
constexpr LetterRange packs[] = {{'a', 'c', 0}, {'d', 'o', 1}, {'p', 'z', 5}};

Color colorOf(char letter) { return std::array{red, orange, green, blue, purple}[(letter - 'a') % 5]; }
// Relies on the table having exactly four items a letter from a on: index 2 of 'c' is entry 2 * 4
// + 2 = 10.
const PhonicsItem& itemOf(char letter, int index) { return phonicsItems()[(letter - 'a') * 4 + index]; }

Shape bothCases(char letter, double size) {
    return lettering(fmt::format("{}{}", char(std::toupper(letter)), letter), size, colorOf(letter));
}

Shape letterCard(char letter) {
    const Rect box = cell.grown(-8);
    Shape card = panel(box, colorOf(letter));
    card.add(bothCases(letter, 80).fitted({24, 56, 104, 70}));
    return card.add(itemOf(letter, letter == 'f' ? 1 : 0).subject.draw(92), {182, 92});
}

// Letters run down a column before going on to the next. For 'z', n is 10, so it is in column 5 +
// 3 and row 1, at {140 + 2000 + 100, 108 + 188} = {2240, 296}. The pack must be an element of
// `packs` itself and not a copy, because its address gives the number of gaps.
Point placeOf(char letter, const LetterRange& pack) {
    const int n = letter - pack.first;
    return {140 + (pack.firstColumn + n / rows) * cell.width + double(&pack - packs) * packGap,
            108 + n % rows * cell.height};
}

/// The pack's letters, pale, under a badge.
Movie downloadButton(const LetterRange& pack) {
    Shape pale;
    for (char letter = pack.first; letter <= pack.last; ++letter) pale.add(letterCard(letter), placeOf(letter, pack));
    const Rect box = pale.bounds();
    Movie button = Movie::of(
        Shape().box(box.grown(14), white.withAlpha(0.6), 36).add(pale.recolored(ColorTransform::tint(white, 0.55))));
    button.add(breathing(downloadBadge(150), 40)).at(box.centre());
    return button;
}

Movie strip() {
    Movie buttons;
    for (const LetterRange& pack : packs) buttons.add(downloadButton(pack), phonicsPackOf(pack.first));
    buttons.add(Movie());
    // The letters come after the pack buttons and so lie over them. The number in a name follows
    // the alphabet, 1 for 'a', whatever the order of adding.
    for (const LetterRange* pack : {&packs[2], &packs[1], &packs[0]})
        for (char letter = pack->first; letter <= pack->last; ++letter)
            buttons.add(Movie::of(letterCard(letter)), numbered("phonBtn", letter - 'a' + 1))
                .at(placeOf(letter, *pack));
    return menuStrip(buttons, placeOf('z', packs[2]).x + cell.width + 80, "Phonics");
}

/// A frame a letter: the song in the middle of its four activities.
Movie groups() {
    Movie groups(26);
    groups.add(Movie::of(Shape().box(Rect::around({}, 1920, 800), white.withAlpha(0.35))), "cancelBtn2");
    groups.add(Movie::of(panel(Rect::around({0, 10}, 1020, 620), purple)));
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        // Each letter takes five positions in a row, the song first. For 'b' the song is "b$1$5"
        // and its last activity ends in "$5$9".
        const int frame = letter - 'a' + 1, position = (frame - 1) * 5;
        const auto addButton = [&](const Shape& card, Point at, const std::string& item, int place) {
            Movie button(14);
            popIn(button.add(card), 1, 6 + place);
            groups.add(button.stopAt(14), fmt::format("{}${}${}", item, place, position + place - 1))
                .at(at)
                .only(frame);
        };
        const Shape song = Shape()
                               .add(bothCases(letter, 150).rimmed(white, 8).fitted(Rect::around({}, 220, 170)))
                               .add(roundButton(Sign::Play, green), {0, 160});
        addButton(pictureCard(Rect::around({}, 310, 540), Scenery::Stage, song, "Song"), {0, 10}, {letter}, 1);
        for (int i = 0; i < 4; ++i) {
            const PhonicsItem& item = itemOf(letter, i);
            addButton(pictureCard(Rect::around({}, 300, 260), item.scenery, item.subject.draw(100), item.subject.word),
                      {i % 2 ? 322.0 : -322.0, i / 2 ? 150.0 : -130.0}, item.name, i + 2);
        }
    }
    groups.add(Movie::of(roundButton(Sign::Close, red).scaled(1.05)), "cancelBtn").at({470, -330});
    return groups.stopAt(1);
}

} // namespace

void addPhonicsPage(Content& content) {
    content.art(inApp("AllButtons/phonics"), [] {
        Movie root = Movie::of(Movie::of(backdrop(Scenery::Meadow)), "background");
        root.add(strip(), "nr1");
        root.add(Movie::of(groups(), "boingAnimation"), "contents");
        return root;
    });
    const auto card = [](const Rect& box) {
        const Shape subject =
            Shape().add(rainbowLettering("a b c", 70), {0, -75}).add(figureGroup({"bear", "cat", "red-apple"}));
        return pictureCard(box, Scenery::Meadow, subject, "Phonics");
    };
    content.menuButton({.section = Section::Learning, .target = "1-LoadScrollBtnOld", .item = "phonics", .card = card});
}

} // namespace wt::content
