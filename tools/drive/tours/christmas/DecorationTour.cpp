/*
 * Plays the two decorating games: each opens the categories of the drawer in turn, hangs items on
 * the figure, switches on the lights and photographs the result. A round begins with
 * `awaitDecoration`, which gives the figure that later steps measure their places on.
 * `openCategory` has to come before items are dragged, because it gives those shown in the open
 * column, in a fixed order that the callers index into. Photos are compared by their paths before
 * and after, to tell that one was added and that earlier ones remain.
 */
#include "drive/tours/christmas/DecorationTour.h"

#include "platform/storage/Files.h"

#include <filesystem>

namespace wt::drive::christmas {
namespace {

/// The drawer slides in over a second at most, and a column in half a second, with its items popping in after.
constexpr Millis drawerIn = 1200ms, columnIn = 900ms;

int leavesCount(const Clip& figure) {
    // Counts up from "leaves1" and stops at the first gap: with 1, 2 and 4 present the result is
    // 2.
    int count = 0;
    while (figure.child(numbered("leaves", count + 1))) ++count;
    return count;
}

bool isItem(const Clip& clip, int category) {
    // The underscore keeps out the category's own button, which is called "shape2" where its items
    // begin with "shape2_".
    const std::string prefix = numbered("shape", category, "_");
    return clip.name().starts_with(prefix) && !clip.name().ends_with("_tint");
}

/// Every photo of the visit is still there.
void checkKept(const Driver& driver, const std::vector<std::string>& taken) {
    const std::vector<std::string> kept = photos(driver);
    // The count within `taken` matters as well: a photo saved under the path of an earlier one
    // would still be in the folder once, but twice in this list.
    for (const std::string& photo : taken)
        if (std::ranges::count(kept, photo) != 1 || std::ranges::count(taken, photo) != 1)
            throw Stuck("a photo did not keep the one before");
}

std::string playTree(Visit& visit, int tree, bool full) {
    Driver& driver = visit.driver;
    const Clip chosen = driver.find(numbered("tree", tree));
    if (!chosen) throw Stuck("the chooser shows no trees");
    driver.scrollTo(chosen);
    if (full) visit.picture("chooser");
    driver.tap(chosen);
    const Clip figure = awaitDecoration(driver);
    if (full) visit.picture("bare");

    // The trees take the first two stars by turns: tree 4 gets the first and tree 5 the second.
    const Clip star = openCategory(driver, 1).at(tree % 2);
    hang(driver, star, figure.child("stararea").stageBounds().centre());
    for (int c : {2, 3, 5}) {
        const std::vector<Clip> items = openCategory(driver, c);
        if (c == 2 && full) visit.picture("balls");
        // A full round hangs whatever the column shows; a short one stops after two items of each
        // category.
        for (std::size_t n = 0; n < items.size() && (full || n < 2); ++n) {
            const int leaves = c == 5 ? 1 : int(n) + 1;
            // Category 2 goes to the left and category 3 to the right of the same leaves, so they
            // stay apart. Category 5 is lined up across the first leaves, at 0.1, 0.37, 0.64 and
            // so on.
            const Point share{c == 5 ? 0.1 + 0.27 * double(n) : c == 2 ? 0.22 : 0.75, c == 5 ? 0.7 : 0.5};
            hang(driver, items[n], onFigure(figure, leaves, share));
        }
    }
    const std::vector<Clip> switches = openCategory(driver, 4);
    if (full) visit.picture("switches");
    // Spreads the five patterns over the trees: tree 7 gives pattern 3, which is the switch at
    // index 2 and should put the lights on frame 3.
    const int pattern = 1 + tree % 5;
    driver.tap(switches.at(pattern - 1));
    if (figure.child("lights").frame() != pattern || !figure.child("lights").visible())
        throw Stuck("the lights do not light");
    const std::string photo = takePhoto(driver);
    visit.picture("flash");
    driver.wait(1s);
    if (full) visit.picture("decorated");
    visit.solved.insert(figure.name());
    return photo;
}

} // namespace

void playTreeDecoration(Visit& visit) {
    Driver& driver = visit.driver;
    driver.await("the chooser", [&] { return bool(driver.find("tree1")); });
    visit.has = countInArt(driver, "ChristmasTreeDecoration", "tree[0-9]+");
    // The last tree in full, and then each of the others, which must keep the photos before them.
    std::vector<std::string> taken{playTree(visit, int(*visit.has), true)};
    for (int tree = 1; tree < int(*visit.has); ++tree) {
        driver.tap(driver.find("btnhome"));
        driver.await("the chooser again", [&] { return bool(driver.find("bgsel")); });
        taken.push_back(playTree(visit, tree, false));
        checkKept(driver, taken);
    }
}

void playSnowmanDecoration(Visit& visit) {
    Driver& driver = visit.driver;
    const Clip figure = awaitDecoration(driver);
    visit.picture("bare");
    driver.tap(openCategory(driver, 1).at(1));
    const std::vector<Clip> small = openCategory(driver, 2);
    // Pairs a leaves number with a share of that area; the nth small item goes to the nth place.
    const std::pair<int, Point> smallPlaces[] = {{2, {0.25, 0.55}}, {2, {0.78, 0.4}},  {3, {0.3, 0.3}},
                                                 {1, {0.88, 0.3}},  {3, {0.72, 0.55}}, {3, {0.45, 0.8}}};
    for (std::size_t n = 0; n < small.size(); ++n)
        hang(driver, small[n], onFigure(figure, smallPlaces[n].first, smallPlaces[n].second));
    const std::vector<Clip> clothes = openCategory(driver, 3);
    visit.picture("clothes");
    hang(driver, clothes.at(0), onFigure(figure, 1, {0.5, 0}));
    hang(driver, clothes.at(3), onFigure(figure, 2, {0.5, 0.02}));
    const std::vector<Clip> turning = openCategory(driver, 4);
    hang(driver, turning.at(0), onFigure(figure, 5, {0.9, 0.4}));
    // A negative horizontal scale means that the clip is mirrored. The bird hangs at 0.9 of the
    // width and must be turned; the dove, at 0.4, must not.
    if (turning[0].scaleX() >= 0) throw Stuck("the bird does not turn away on the right");
    hang(driver, turning.at(1), onFigure(figure, 4, {0.4, 0.4}));
    if (turning[1].scaleX() <= 0) throw Stuck("the dove turns on the left");
    driver.tap(openCategory(driver, 5).at(3));
    if (figure.child("lights").frame() != 4 || figure.child("lights1").frame() != 2)
        throw Stuck("the two chains are not lit apart");
    const std::string first = takePhoto(driver);
    visit.picture("flash");
    driver.wait(1s);
    visit.picture("decorated");
    // The second photo is taken while the arguments are made, so the folder is listed after both
    // have been saved.
    checkKept(driver, {first, takePhoto(driver)});
    // There is the one snowman.
    visit.has = 1;
    visit.solved.insert(figure.name());
}

Clip decoratedFigure(const Driver& driver) {
    const Rect screen = driver.screen();
    // Finds the figure through its first leaves. The figure must have its middle on the screen and
    // be on frame 2; otherwise an empty clip comes back, which `awaitDecoration` takes as a reason
    // to go on waiting.
    for (const Clip& leaves : driver.findAll([](const Clip& clip) { return clip.name() == "leaves1"; }))
        if (screen.contains(leaves.parent().stageBounds().centre()) && leaves.parent().frame() == 2)
            return leaves.parent();
    return {};
}

Clip awaitDecoration(Driver& driver) {
    driver.await("the figure to decorate", [&] { return bool(decoratedFigure(driver)); });
    driver.wait(drawerIn);
    return decoratedFigure(driver);
}

std::vector<Clip> openCategory(Driver& driver, int category) {
    driver.tap(driver.find(numbered("shape", category)));
    driver.wait(columnIn);
    const Rect column = driver.find("shpContainer").stageBounds();
    // Keeps the items that can be dragged at once: those whose middle lies within the column and
    // which have a point to touch.
    std::vector<Clip> items = driver.findAll([&](const Clip& clip) {
        return isItem(clip, category) && column.contains(clip.stageBounds().centre()) && driver.touchPoint(clip);
    });
    if (items.empty()) throw Stuck(numbered("category ", category) + " shows no items");
    // Sorts by height and then from left to right, so that an index means the same place in the
    // column whatever order the search gives.
    std::ranges::sort(items, {}, [](const Clip& item) { return std::pair(item.y(), item.x()); });
    return items;
}

Point onFigure(const Clip& figure, int leaves, Point share) {
    const int count = leavesCount(figure);
    // Wraps the number round: with 3 areas, 4 means the first and 5 the second. The figure needs
    // at least "leaves1", which one from `decoratedFigure` has.
    const Rect box = figure.child(numbered("leaves", (leaves - 1) % count + 1)).stageBounds();
    return {box.x + box.width * share.x, box.y + box.height * share.y};
}

void hang(Driver& driver, const Clip& item, Point at) {
    driver.drag(item, at);
    driver.wait(400ms);
    // An item that did not hold is either hidden or has dropped below the screen after the wait.
    if (!item.visible() || item.stageBounds().centre().y > driver.screen().height)
        throw Stuck(item.name() + " does not stay on the figure");
}

std::vector<std::string> photos(const Driver& driver) {
    std::vector<std::string> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(driver.photoFolder(), error))
        files.push_back(entry.path().string());
    // `set_difference` in `takePhoto` needs both lists sorted.
    std::ranges::sort(files);
    return files;
}

std::string takePhoto(Driver& driver) {
    const std::vector<std::string> before = photos(driver);
    driver.tap(driver.find("savebtn"));
    std::vector<std::string> added;
    std::ranges::set_difference(photos(driver), before, std::back_inserter(added));
    // Exactly one new path must have appeared; none or several leave `bytes` empty and end in the
    // error below. The file must also begin with the two bytes that open a JPEG.
    const auto bytes = added.size() == 1 ? readWholeFile(added[0]) : std::nullopt;
    if (!bytes || !bytes->starts_with("\xFF\xD8")) throw Stuck("the photo was not saved");
    return added[0];
}

} // namespace wt::drive::christmas
