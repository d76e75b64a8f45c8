/*
 * Builds boards on which the child looks for the thing shown on a screen above. Six things stand
 * in a mixed grid, and the first `number` of them also get a frame on the screen and a star in the
 * carrier. That shared index ties the three together: thing i is `obj` i + 1, frame i + 1 of the
 * screen, and lights its star from frame i + 2.
 */
#include "content/recipes/activities/TapBoards.h"

namespace wt::content {
namespace {

using namespace palette;

constexpr Rect objectBox{0, 0, 200, 200}, screenBox = Rect::around({}, 250, 220);
constexpr Point screenAt{0, -272};

struct Thing {
    const char* figure;
    std::string sound; ///< a shared one, or none
};

struct Row {
    const char* name;
    Scenery scenery;
    bool plays;  ///< found things play, and do not go
    bool marked; ///< with announcements and result marks
    int number;
    std::vector<Thing> things; ///< six; those beyond `number` only distract
};

// With `plays` the clip has frame 1 at rest, a bounce from frame 2 and a star that pops in near
// the end; otherwise it is a single frame. Its origin is the corner of objectBox, so callers
// subtract the box's centre.
Movie thingToFind(const Thing& thing, bool plays) {
    Movie clip(plays ? 36 : 1);
    clip.touchArea(Path::rectangle(objectBox));
    const Shape picture = figure(thing.figure, 190);
    // The number depends on the length of the figure's name, 59 for "cow" and 62 for "duck", so
    // that the things do not all bob alike.
    const Placed placed =
        clip.add(bobbing(picture, 50 + int(std::string_view(thing.figure).size()) * 3)).at(objectBox.centre());
    // Touches go to the clip's fixed square and not to the moving picture.
    placed.passesInput();
    if (plays) {
        gesture(placed, Gesture::Bounce, 2, 28);
        popIn(clip.add(doneStar(76)).at({170, 30}), 26, 35);
    }
    if (!thing.sound.empty())
        clip.label(plays ? 3 : 1, "PS_" + thing.sound + (plays ? ".mp3" : "")).needs({thing.sound});
    return clip;
}

// The marks are drawn around the middle of objectBox, as the things are, so a mark given a thing's
// position covers that thing. They pass input on, or they would block taps on what lies below.
void addMarks(Movie& area) {
    Movie popup(16), mark(2);
    popup.add(panel(screenBox, orange));
    popIn(popup.add(lettering("?", 170, purple)), 2, 11);
    mark.add(roundButton(Sign::Tick, green)).at(objectBox.centre()).only(1);
    mark.add(Shape().circle({}, 50, orange).add(lettering("?", 80, white))).at(objectBox.centre()).only(2);
    area.add(popup, "popup").at(screenAt).passesInput();
    area.add(mark, "focusObj_stop").passesInput();
    area.add(swaying(figure("magnifying-glass-tilted-right", 130)), "focusObj_play")
        .at(screenAt + Point{-220, 20})
        .passesInput();
}

Movie findingArea(const Row& row) {
    // Thing i goes to cell cells[i], so the wanted ones are not found in reading order. Six
    // entries allow six things at most.
    constexpr int cells[] = {4, 0, 5, 1, 3, 2};
    const auto cell = [&](int i) {
        // Shifts the upper row right and the lower one left, so that the grid looks less strict.
        return gridCell(cells[i], 3, 2, {310, 236}) + Point{cells[i] < 3 ? 20.0 : -30.0, 130};
    };
    Movie area = playArea(), screen(row.number), carrier(row.number + 1);
    screen.add(panel(screenBox, orange));
    for (int i = 0; i < int(row.things.size()); ++i) {
        area.add(thingToFind(row.things[i], row.plays), numbered("obj", i + 1)).at(cell(i) - objectBox.centre());
        if (i >= row.number) continue;
        screen.add(figure(row.things[i].figure, 160)).only(i + 1);
        const Point slot = gridCell(i, 3, 2, {78, 78});
        carrier.add(Shape().circle({}, 34, white.withAlpha(0.7))).at(slot);
        carrier.add(doneStar(66)).at(slot).span(i + 2, row.number + 1);
    }
    area.add(screen, "objScreen").at(screenAt).passesInput();
    area.add(carrier, "carrier").at(screenAt + Point{280, 0});
    if (row.marked) addMarks(area);
    markHandPath(area, cell(0));
    return area;
}

} // namespace

Activities findObjectsActivities() {
    const std::vector<Thing> farm = {{"cow", "animals/Cow"},      {"duck", "birds/Duck"},      {"ewe", "animals/Sheep"},
                                     {"dog-face", "animals/Dog"}, {"cat-face", "animals/Cat"}, {"owl", "birds/Owl"}};
    const Row rows[] = {
        {"findToys",
         Scenery::Room,
         false,
         false,
         4,
         {{"teddy-bear"}, {"soccer-ball"}, {"drum"}, {"kite"}, {"locomotive"}, {"balloon"}}},
        {"findOnTheFarm", Scenery::Farm, false, true, 5, farm},
        {"whoSaysWhat", Scenery::Meadow, true, true, 6, farm},
        {"findInTheSea",
         Scenery::Underwater,
         true,
         false,
         6,
         {{"octopus"}, {"crab"}, {"dolphin"}, {"turtle"}, {"blowfish"}, {"spouting-whale"}}},
    };
    Activities activities;
    // In the icon a bool serves as index: only a row that both plays and is marked shows its
    // second thing. So of the two farm boards one has the cow and the other the duck.
    for (const Row& row : rows)
        activities.push_back(
            {.name = row.name,
             .className = row.plays ? "FindObjToPlay_Act" : "FindGivenObject_Act",
             .number = row.number,
             .category = Category::Finding,
             .scenery = row.scenery,
             .instruction = "Can you find this one?",
             .icon =
                 [shown = row.things[row.plays && row.marked].figure] {
                     return figure(shown, 200).add(figure("magnifying-glass-tilted-left", 150), {100, 50});
                 },
             .mainAct = [row] { return findingArea(row); }});
    return activities;
}

} // namespace wt::content
