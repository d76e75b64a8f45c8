/*
 * Draws the tree trimming game, whose root has a frame each for home, choosing a tree and
 * decorating it. The same table of six looks feeds the chooser's strip and the decoration frame,
 * and both number the trees from 1 in table order, so a number means the same tree in both.
 * decoratedTree() joins the drawn foliage with its unseen boxes and light chain, and addDrawer()
 * supplies the items to hang.
 */
#include "content/recipes/games/christmas/decor/Drawer.h"

namespace wt::content::christmas {
namespace {

using namespace palette;

constexpr int homeFrame = 1, chooserFrame = 2;
constexpr const char* folder = "Games060_Purchase";

struct TreeLook {
    Color needles, pot;
    bool snowy;
};

constexpr TreeLook trees[] = {
    {0x2E9E5B, red, false},   {0x1F7F6A, blue, true},    {0x5BBE4A, yellow, false},
    {0x2A8C8C, purple, true}, {0x3DAA3D, orange, false}, {0x4C9F7A, pink, true},
};

/// The tiers from the bottom, each a top point and a base, in the tree's own units: 1,000 high, centred.
constexpr std::array<std::array<double, 3>, 3> tiers = {{{-50, 330, 300}, {-220, 100, 250}, {-450, -110, 185}}};

Shape foliage(const TreeLook& look) {
    Shape tree;
    tree.box({-34, 280, 68, 80}, brown, 10);
    tree.blob(outline("M-120 350H120L100 450H-100Z"), look.pot, 14)
        .box({-130, 335, 260, 40}, darker(look.pot, 0.15), 14);
    // From the bottom up, each tier is drawn over the tip of the one below and is a little
    // lighter.
    for (int n = 0; const auto& [top, base, half] : tiers) {
        const Color shade = n == 0 ? darker(look.needles, 0.12) : n == 1 ? look.needles : lighter(look.needles, 0.1);
        // A triangle whose lower edge bows down. The first tier has its top at 0, -50, its corners
        // at 300 and -300 on 330, and the bow drawn toward 0, 370.
        tree.blob(outline(fmt::format("M0 {}L{} {}Q0 {} {} {}Z", top, half, base, base + 40, -half, base)), shade, 22);
        // The cap is the tier's own tip, cut 0.35 of the way down and scaled to match, so its
        // sides follow the slope. On the first tier that is at 83, with 105 on either side.
        if (look.snowy)
            tree.blob(outline(fmt::format("M0 {}L{} {}Q0 {} {} {}Z", top, half * 0.35, top + (base - top) * 0.35,
                                          top + (base - top) * 0.42, -half * 0.35, top + (base - top) * 0.35)),
                      white, 10);
        ++n;
    }
    return tree;
}

Movie decoratedTree(const TreeLook& look) {
    Movie tree(2);
    tree.add(foliage(look));
    // Where items stick: a few boxes inside each tier, so that none hangs in the air beside it.
    for (int n = 1; const auto& [top, base, half] : tiers) {
        // Each tier gets a wide box for its lower 45% and a narrower one above, overlapping by 2%
        // of the height so that no gap is left between them. The first tier gives 159 to 330 and
        // about 7 to 167, and all three give leaves1 to leaves6.
        const double height = base - top;
        tree.add(area({-half * 0.8, top + height * 0.55, half * 1.6, height * 0.45}), numbered("leaves", n++));
        tree.add(area({-half * 0.45, top + height * 0.15, half * 0.9, height * 0.42}), numbered("leaves", n++));
    }
    // Its box runs from -500 to -440 and so takes in the tip of the top tier at -450.
    tree.add(area(Rect::around({}, 60, 60)), "stararea").at({0, -470});
    // All three wires are in one chain and so change pattern together.
    const Chain chain = {{{-120, -250}, {10, -170}, {140, -220}, 5},
                         {{-185, -70}, {0, 40}, {200, -40}, 7},
                         {{-265, 170}, {0, 310}, {270, 200}, 9}};
    tree.add(lightChain(chain), "lights");
    return tree.stopAt(1);
}

Shape gift(Color paper, Color ribbon) {
    Shape box;
    box.box({-60, -30, 120, 90}, paper, 10).box({-68, -50, 136, 32}, darker(paper, 0.1), 10);
    box.box({-11, -50, 22, 110}, ribbon, 4);
    box.blob(outline("M0-50C-30-90-60-70-40-52Z"), ribbon, 4).blob(outline("M0-50C30-90 60-70 40-52Z"), ribbon, 4);
    return box;
}

Shape ownStar(Color color) { return Shape().fill(starPath(70), color).rimmed(white, 6); }

std::vector<DrawerShelf> shelves() {
    std::vector<DrawerShelf> shelves = {
        {figure("star", 100), night, {figure("star", 150), figure("glowing-star", 150), ownStar(red), ownStar(sky)}, 2},
        {bauble(100, red), red, {}, 3},
        {figure("candy", 100),
         green,
         {figure("candy", 150), figure("bell", 150), figure("lollipop", 150), figure("ribbon", 150),
          figure("snowflake", 150), figure("cookie", 150)},
         3},
        {figure("light-bulb", 100), orange, {}, 1, true},
        {gift(red, yellow),
         purple,
         {gift(red, yellow), gift(blue, white), gift(green, red), figure("wrapped-gift", 150)},
         3},
    };
    // The baubles and the switches fill the two shelves left without rows above, found by index,
    // so 1 and 3 must follow any change in the order of the table.
    for (const Color color : {red, blue, yellow, purple, green, pink}) shelves[1].rows.push_back(bauble(150, color));
    for (int pattern = 1; pattern <= 5; ++pattern) shelves[3].rows.push_back(patternSwitch(pattern));
    return shelves;
}

Cover cover() { return {"Trim the Tree", figure("christmas-tree", 300), gift(red, yellow)}; }

/// The trees of the chooser, side by side from its top-left corner.
Movie strip() {
    constexpr double spacing = 720;
    Movie strip;
    // Six trees make it 4440 wide. The centres run from 420 to 4020, so the margin is 420 at both
    // ends.
    strip.extent({0, 0, spacing * std::size(trees) + 120, 1120});
    for (int n = 0; const TreeLook& look : trees) {
        const Point at{420 + spacing * n, 560};
        strip.add(Shape().oval(Rect::around(at + Point{0, 470}, 560, 110), white.withAlpha(0.8)));
        // The place was worked out before n goes up here, so the first tree stands at 420 and is
        // called tree1.
        strip.add(decoratedTree(look), numbered("tree", ++n)).at(at);
    }
    return strip;
}

Movie art() {
    Movie root(3);
    root.add(homePicture(cover()), "playBtn").only(homeFrame);

    root.add(Movie::of(backdrop(Scenery::Snow, screenBox)), "bgsel").only(chooserFrame);
    root.add(strip(), "treecontainer").only(chooserFrame);
    root.add(drifting(pointingHand(130), {-220, 0}, 36), "dragHand").only(chooserFrame).at({520, 0}).passesInput();

    root.add(Movie::of(backdrop(Scenery::Room, screenBox)), "bg").only(decorationFrame);
    // All six are parked on the decoration frame, since which one is wanted is known only after
    // the chooser.
    for (int n = 1; const TreeLook& look : trees) addFigure(root, decoratedTree(look), numbered("tree", n++));
    addDrawer(root, shelves(), {380, 320});
    return root.stopAt(homeFrame);
}

} // namespace

void treeDecorationGame(Content& content) {
    content.sound(gameMusic(folder, "selectyourxmastree Zorvy"), speech("Choose your Christmas tree!", childVoice));
    content.sound(gameMusic(folder, "lets decorate Zorvy"), speech("Let's decorate!", childVoice));
    addChristmasGame(content, "ChristmasTreeDecoration", cover, art);
}

} // namespace wt::content::christmas
