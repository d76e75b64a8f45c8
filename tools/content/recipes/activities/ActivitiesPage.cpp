/*
 * Draws the page on which a child picks a category of activities, and adds its button to the menu.
 * activitiesPage places one card for each category in a strip, and menuStrip puts the title above
 * it. Each card is named after its category's number, which fillDatabase also writes as
 * Category_Id.
 */
#include "content/recipes/activities/ActivityTemplate.h"

namespace wt::content {
namespace {

struct CategoryButton {
    Category category;
    const char* caption;
    Scenery scenery;
    std::vector<std::string> figures;
};

Art activitiesPage() {
    using enum Category;
    using enum Scenery;
    // Cards fill the page column by column in this order: Puzzles is at the top left, with Feeding
    // below it.
    const CategoryButton categories[] = {
        {Puzzles, "Puzzles", Meadow, {"puzzle-piece", "lion"}},
        {Feeding, "Feeding", Farm, {"rabbit-face", "carrot"}},
        {Sorting, "Sorting", Beach, {"basket", "red-apple", "banana"}},
        {DressingUp, "Dressing Up", Stage, {"top-hat", "scarf", "glasses"}},
        {Counting, "Counting", Sky, {"abacus", "six"}},
        {Finding, "Finding", Forest, {"magnifying-glass-tilted-left", "lady-beetle"}},
        {Tapping, "Tapping", Sky, {"backhand-index-pointing-up", "balloon"}},
        {Drawing, "Drawing", Room, {"pencil", "star"}},
        {Colouring, "Colouring", Meadow, {"artist-palette", "crayon"}},
        {Matching, "Matching", Underwater, {"socks", "tropical-fish", "tropical-fish"}},
    };
    constexpr Rect card{0, 0, 330, 280};
    Movie buttons = Movie::of(Movie()); // the first slot is never shown
    for (int i = 0; const CategoryButton& button : categories) {
        // Puzzles, for example, becomes "category_2". Card 3 lies at x = 60 + 356 = 416 and y =
        // 124 + 300 = 424. The lower row ends at 704, within the 730 units that a wide screen
        // shows, and the fifth column at 1814, within the page's 1880.
        buttons
            .add(Movie::of(pictureCard(card, button.scenery, figureGroup(button.figures), button.caption)),
                 numbered("category_", int(button.category)))
            .at({60 + i / 2 * (card.width + 26), 124 + i % 2 * (card.height + 20)});
        ++i;
    }
    Movie root = Movie::of(Movie::of(backdrop(Sky)), "background");
    root.add(menuStrip(buttons, 1880, "Activities"), "nr1");
    return root;
}

} // namespace

// The extent sets the page's size, whatever the buttons cover. They keep their own coordinates, so
// the caller must leave the top free for the title.
Movie menuStrip(const Movie& buttons, double width, std::string_view title) {
    Movie page;
    page.extent({0, 0, width, 800});
    page.add(rainbowLettering(title, 84)).at({530, 62});
    page.add(buttons, "buttons");
    return page;
}

void addActivitiesPage(Content& content) {
    content.art(inApp("AllButtons/activities"), activitiesPage);
    content.menuButton({.section = Section::Learning,
                        .target = "1-LoadScrollBtnOld",
                        .item = "activities",
                        .context = "activities",
                        .card = menuCard(Scenery::Beach, {"abacus", "crayon", "basket"}, "Activities")});
}

} // namespace wt::content
