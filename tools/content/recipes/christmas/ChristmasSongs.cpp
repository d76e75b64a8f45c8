// The Christmas page of the menu, and the pack of its songs.

#include "content/recipes/christmas/ChristmasSongs.h"

namespace wt::content {
namespace {

using namespace carols;
using namespace palette;

/// An item of the page, in the order of the page.
struct PageItem {
    const char* rhymeName;
    Scenery scenery;
    std::vector<std::string> figures;
};

const PageItem pageItems[] = {
    {"jingleBells", Scenery::Night, {"bell", "sled"}},
    {"MerryChristmas", Scenery::Room, {"christmas-tree", "wrapped-gift"}},
    {"twelvedays", Scenery::Meadow, {"bird", "pear"}},
};

/// The songs' own recipes; a song adds its row.
const std::vector<void (*)(Content&)> songRecipes = {jingleBellsSong, merryChristmasSong, twelveDaysSong};

constexpr double itemSize = 300, itemPitch = 340;

/// A marker, the pack's download button and a spare, then the items.
Art pageButtons() {
    Movie buttons;
    Shape toCome;
    for (std::size_t i = 0; i < std::size(pageItems); ++i)
        toCome.box(Rect::around({itemPitch * (double(i) - 1), 0}, itemSize, itemSize), white.withAlpha(0.4), 36);
    buttons.add(Movie::of(toCome), "marker");
    Shape offer = panel(Rect::around({}, 320, 210), green);
    offer.add(rainbowLettering("Christmas", 54), {0, -56}).add(roundButton(Sign::Download, green), {0, 30});
    buttons.add(Movie::of(offer), pack).at({0, itemSize / 2 + 40});
    buttons.add(Movie(), "spare");
    for (double x = -itemPitch; const PageItem& item : pageItems) {
        const Rect box = Rect::around({}, itemSize, itemSize);
        buttons.add(Movie::of(pictureCard(box, item.scenery, figureGroup(item.figures))), item.rhymeName).at({x, 0});
        x += itemPitch;
    }
    return buttons;
}

Art page() {
    Movie root;
    root.add(Movie::of(backdrop(Scenery::Snow)), "background");
    root.add(Movie(), "logo");
    root.add(pageButtons(), "buttons");
    return root;
}

} // namespace

void christmasSongsRecipe(Content& content) {
    content.pack({pack, "Christmas Songs", "Three Christmas songs to sing along with, and scenes to tap."});
    content.art(inApp("AllButtons/christmas"), page);
    content.menuButton({.section = Section::Christmas,
                        .target = "1-LoadABC",
                        .item = "christmas",
                        .category = "christmas",
                        .pack = pack,
                        .context = "christmas",
                        .card = menuCard(Scenery::Snow, {"santa-claus", "bell", "christmas-tree"}, "Christmas Songs")});
    for (const auto recipe : songRecipes) recipe(content);
}

} // namespace wt::content
