// The main panel: its art, and "mainbuttons.xml", from the buttons that the other recipes have declared.

#include "content/art/Characters.h"
#include "content/recipes/Recipes.h"

namespace wt::content {
namespace {

using namespace palette;

// How one section of the whole menu looks. sectionBackground uses the colour, sectionLogo the
// title and emblem, and wholeMenu the section and file.
struct SectionLook {
    Section section;
    const char* file; ///< below AllButtons; "bg" and "logo" are added
    const char* title;
    // Null for the section whose logo shows the mascot instead of a figure.
    const char* emblem;
    Color color;
};

// The panels come in this order from top to bottom. A section that is missing here would have no
// place in the whole menu, although menuRecipe still draws its buttons.
constexpr SectionLook sections[] = {
    {Section::Songs, "freesongs/swf/nrfreesongs", "Wobbletune", nullptr, sky},
    {Section::MoreSongs, "sections/moresongs", "More Songs", "drum", 0xFFC2DD},
    {Section::Stories, "sections/stories", "Stories", "open-book", 0xFFDE8F},
    {Section::Learning, "sections/learning", "Let's Learn", "abacus", 0xB4ECA0},
    {Section::Games, "sections/games", "Games", "puzzle-piece", 0xCDB9FA},
    {Section::Christmas, "sections/christmas", "Christmas", "christmas-tree", 0xA9E4EE},
};

// Shares of the width, 0.231 apart: slightly more than the 0.22 that a button takes, so neighbours
// stay clear of each other. wholeMenu counts on exactly four of them.
constexpr std::array columns = {0.154, 0.385, 0.616, 0.847};
constexpr Rect buttonBox = Rect::around({}, 220, 176); // with its margin: the panel sets rows edge to edge
// The share has to equal the "0.2*1.1" that wholeMenu writes as the buttons' scale, or the
// backgrounds no longer fit their rows.
constexpr double panelWidth = 1400, buttonShare = 0.22;

using Attributes = std::vector<std::pair<std::string, std::string>>;

// The card is drawn 7 units inside the box on each side, while the extent keeps the full box and
// so the margin. Only a button with a pack gets the badge, near its top right corner.
Art buttonArt(const MenuButton& button) {
    Movie face;
    face.extent(buttonBox).add(button.card(buttonBox.grown(-7)));
    if (!button.pack.empty()) face.add(downloadBadge(46), "downbtn").at({buttonBox.right() - 26, buttonBox.y + 26});
    return Movie::of(face, "btn");
}

/// High enough for its rows on a 4:3 screen, where the logo takes the most room. Its scalloped top laps over the
/// section above.
Art sectionBackground(const SectionLook& look, int rows, bool first) {
    // At 4:3 a width of 1400 goes with a height of 1050, and the logo's 0.29 of that is 304.5.
    // Each row adds 0.22 * 1400 * 176 / 220 = 246.4, so one row gives 550.9 and three give 1043.7.
    const double height =
        0.29 * panelWidth * 3 / 4 + rows * buttonShare * panelWidth * buttonBox.height / buttonBox.width;
    const Rect box = Rect::around({}, panelWidth, height);
    Shape shape;
    shape.gradient(first ? Path::rectangle(box) : rolling(box, box.y + 8, 8, 14), look.color, lighter(look.color, 0.6));
    // A left and a right cloud for each row and one pair more, 245 apart, about the height of a
    // row. Cloud 3, for example, has size 150 and lies at x = 500, 95 + 245 + 30 = 370 below the
    // top.
    for (int i = 0; i < 2 + 2 * rows; ++i)
        shape.add(cloud(150 + i % 3 * 30, white.withAlpha(0.55)),
                  {(i % 2 ? 1 : -1) * (500.0 + i % 3 * 40), box.y + 95 + i / 2 * 245 + i % 2 * 30});
    shape.fill(rolling(box, box.bottom() - 90, 16, 3), lighter(look.color, 0.35));
    return Movie::of(Movie::of(shape), "bg");
}

Art sectionLogo(const SectionLook& look) {
    const Shape title = rainbowLettering(look.title, 84);
    const Shape emblem = (look.emblem ? figure(look.emblem, 84) : mascot(92)).rimmed(white, 5);
    Movie logo;
    // The same small extent for every logo, so that titles of different lengths are still scaled
    // alike by their height.
    logo.extent({-1, 0, 2, 124});
    // The emblem moves left as the title gets wider: a title of 400 puts it at -208.
    logo.add(swaying(emblem)).at({-title.bounds().width / 2 - 8, 52});
    logo.add(title).at({55, 54});
    return Movie::of(logo, "logo");
}

/// Narrow enough for two side by side on a 4:3 screen, where each is 0.8 H high.
Art stripButton(Scenery scenery, const std::vector<std::string>& figures, std::string_view caption) {
    // At 0.8 H high, a card of 440 by 600 is 0.587 H wide. Two take 1.17 H of the 1.33 H that a
    // 4:3 screen offers.
    return Movie::of(Movie::of(pictureCard({0, 0, 440, 600}, scenery, figureGroup(figures), caption)), "button");
}

// Without folder and extension: menuRecipe puts "AllButtons/" before it, and buttonElement adds
// ".art". Two buttons of one section need different items, or they would share a file name.
std::string fileOf(const MenuButton& button) { return fmt::format("buttons/{}-{}", int(button.section), button.item); }

// The caller's layout comes first, then what depends on the button alone. Fields that a recipe
// left empty are written as empty attributes.
Xml buttonElement(const MenuButton& button, Attributes layout) {
    layout.insert(layout.end(), {{"downloadname", button.pack},
                                 {"openfile", button.item},
                                 {"button_name", button.context},
                                 {"actualcategory", button.category},
                                 {"gotoscene", button.target}});
    return {"button", std::move(layout), fileOf(button) + ".art"};
}

// Sorted by the order of `wanted` first, and within a section by the order in which menuButtons()
// lists them.
std::vector<MenuButton> buttonsOf(const Content& content, std::initializer_list<Section> wanted) {
    std::vector<MenuButton> buttons;
    for (const Section section : wanted)
        for (const MenuButton& button : content.menuButtons())
            if (button.section == section) buttons.push_back(button);
    return buttons;
}

/// Everything, in sections that scroll up and down.
Xml wholeMenu(Content& content) {
    Xml category{"category", {{"btnswf", "strip/everything.art"}, {"scroll", "vertical"}}};
    content.art(inApp("AllButtons/strip/everything"), [] {
        return stripButton(Scenery::Meadow, {"teddy-bear", "balloon"}, "Everything");
    });
    for (const SectionLook& look : sections) {
        const auto buttons = buttonsOf(content, {look.section});
        // An empty section gets neither panel nor art, and does not count in the index below.
        if (buttons.empty()) continue;
        // Taken before the panel is added, so it is the panel's own position among the children.
        const std::string file = look.file, index = std::to_string(category.children.size());
        const bool first = category.children.empty();
        // Rounded up: 5 buttons need 2 rows. The first panel has room for at least three, which
        // nearly fills a 4:3 screen even when it holds few buttons.
        const int rows = std::max(first ? 3 : 1, int((buttons.size() + 3) / 4));
        content.art(inApp("AllButtons/" + file + "bg"), [=] { return sectionBackground(look, rows, first); });
        content.art(inApp("AllButtons/" + file + "logo"), [=] { return sectionLogo(look); });

        // The reference stays valid while the buttons are added, because the next panel is only
        // appended in the next round.
        Xml& panel = category.children.emplace_back(Xml{"subpanel",
                                                        {{"background", file + "bg.art"},
                                                         {"bgscale", "scalingwidth-1"},
                                                         {"logo", file + "logo.art"},
                                                         {"logoscale", "scalingheight-0.15"}}});
        // Row numbers only have to differ from one row to the next, also across sections.
        const std::size_t firstRow = 10 * (category.children.size() - 1);
        for (std::size_t k = 0; k < buttons.size(); ++k) {
            // A short last row is centred. With 6 buttons the second row has 2, so it shifts by 2
            // * 0.231 / 2 = 0.231, and they stand at 0.385 and 0.616.
            const std::size_t row = k / 4, inRow = std::min<std::size_t>(4, buttons.size() - 4 * row);
            const double centring = double(4 - inRow) * (columns[1] - columns[0]) / 2;
            // Only the first row carries the panel's index in "belowlogo"; the others leave it
            // empty.
            panel.children.push_back(
                buttonElement(buttons[k], {{"scale", "scalingwidth-0.2*1.1"},
                                           {"row", first && row == 2 ? "2.03" : std::to_string(firstRow + row)},
                                           {"column", fmt::format("{:.4g}", columns[k % 4] + centring)},
                                           {"belowlogo", row == 0 ? index : ""}}));
        }
    }
    return category;
}

/// Only the songs, in two rows that scroll sideways: a playlist that never wanders off into a game.
Xml songMenu(Content& content) {
    content.art(inApp("AllButtons/strip/songs"), [] {
        return stripButton(Scenery::Night, {"drum", "musical-notes"}, "Just Songs");
    });
    content.art(inApp("AllButtons/sections/songsbg"),
                [] { return Movie::of(Movie::of(backdrop(Scenery::Meadow, Rect::around({}, 1400, 1052))), "bg"); });
    Xml panel{"subpanel", {{"background", "sections/songsbg.art"}, {"bgscale", "scalingwidth-1"}}};
    const auto buttons = buttonsOf(content, {Section::Songs, Section::MoreSongs});
    // The first half goes to the upper row, with the odd one if there is one: of 5 songs, 0 to 2
    // are above and 3 and 4 below.
    for (std::size_t k = 0; k < buttons.size(); ++k)
        panel.children.push_back(buttonElement(
            buttons[k],
            {{"scale", "scalingheight-0.41"}, {"row", 2 * k < buttons.size() ? "0" : "1"}, {"column", "0.04"}}));
    return {"category", {{"btnswf", "strip/songs.art"}, {"scroll", "horizontal"}}, "", {panel}};
}

} // namespace

// The result keeps its own copies of the arguments, since it is called later, by buttonArt, with
// the box to fill.
std::function<Shape(const Rect&)> menuCard(Scenery scenery, std::vector<std::string> figures, std::string caption) {
    return [=](const Rect& box) { return pictureCard(box, scenery, figureGroup(figures), caption); };
}

// Gives every declared button its art, then lays the same buttons out in both categories. It sees
// only the buttons declared before it runs.
void menuRecipe(Content& content) {
    for (const MenuButton& button : content.menuButtons())
        content.art(inApp("AllButtons/" + fileOf(button)), [button] { return buttonArt(button); });
    // The list is evaluated from left to right, so the whole menu is the first category and the
    // songs are the second.
    const Xml panel{.name = "MainPanelfree", .children = {wholeMenu(content), songMenu(content)}};
    content.file(inApp("mainbuttons.xml"),
                 [panel] { return Xml{.name = "MAINBUTTONS", .children = {panel}}.toDocument(); });
}

} // namespace wt::content
