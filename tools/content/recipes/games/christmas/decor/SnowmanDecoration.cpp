/*
 * Draws the snowman dressing game and registers it with its spoken invitation. The root has three
 * frames, of which the first is home and the third is the decoration frame, where addFigure() and
 * addDrawer() put the figure and the shared drawer; this code places nothing on the second.
 * snowman() is built twice under the same name, once in a hidden holder on the home frame and once
 * for decorating. Its unseen `leaves` boxes and two light chains are children that both copies
 * have.
 */
#include "content/recipes/games/christmas/decor/Drawer.h"

namespace wt::content::christmas {
namespace {

using namespace palette;

constexpr int homeFrame = 1;
constexpr const char* folder = "Games061_Purchase";
constexpr const char* figureName = "snowmantree";

constexpr Color snow = 0xF7FBFF, shade = 0xD5E6F5, coal = 0x3A3350;

// The lighter disc is 8% smaller and shifted up and left by as much, which leaves a shaded edge at
// the lower right. For a radius of 250 it is 230 wide from centre to rim and moved by 20.
Shape ball(Point centre, double radius) {
    return Shape()
        .circle(centre, radius, shade)
        .circle(centre + Point{-radius * 0.08, -radius * 0.08}, radius * 0.92, snow)
        .oval(Rect::around(centre + Point{-radius * 0.4, -radius * 0.45}, radius * 0.35, radius * 0.22),
              white.withAlpha(0.9));
}

Shape twig(bool left) {
    Shape arm;
    arm.stroke("M-150-170L-420-330", brown, 22).stroke("M-340-282L-380-380", brown, 16);
    arm.stroke("M-380-305L-450-300", brown, 14);
    return left ? arm : arm.mirrored();
}

Shape body() {
    Shape man;
    // The twigs come first so that the middle ball hides their inner ends.
    man.add(twig(true)).add(twig(false));
    man.add(ball({0, 250}, 250)).add(ball({0, -130}, 190)).add(ball({0, -400}, 140));
    for (const double x : {-48.0, 48.0}) man.circle({x, -425}, 17, coal).circle({x - 5, -430}, 5, white);
    man.blob(outline("M-10-395L10-395L90-372Z"), orange, 6);
    // The outer two coals are 12 higher than the three between them, which bends the mouth into a
    // smile.
    for (int n = 0; n < 5; ++n) man.circle({-52.0 + 26 * n, -340.0 + (n == 0 || n == 4 ? -12 : 0)}, 8, coal);
    for (const double y : {-190.0, -120.0, -50.0}) man.circle({0, y}, 15, coal);
    return man;
}

Movie snowman() {
    Movie man(2);
    man.add(Shape().oval(Rect::around({0, 490}, 620, 70), shade.withAlpha(0.7)));
    man.add(body());
    // In order these cover the head, the middle, the lower ball and the two arms, and become
    // leaves1 to leaves5.
    const Rect leaves[] = {{-140, -540, 280, 280},
                           {-185, -315, 370, 370},
                           {-250, 0, 500, 500},
                           {-440, -360, 290, 200},
                           {150, -360, 290, 200}};
    for (int n = 1; const Rect& box : leaves) man.add(area(box), numbered("leaves", n++));
    // Two wires that meet at 0, -60 hang from arm to arm. This chain and the one round the lower
    // ball are separate movies, so each can stand on its own pattern.
    man.add(lightChain({{{-420, -330}, {-150, -40}, {0, -60}, 6}, {{0, -60}, {150, -40}, {420, -330}, 6}}), "lights1");
    man.add(lightChain({{{-235, 150}, {0, 300}, {235, 150}, 8}}), "lights");
    return man.stopAt(1);
}

std::vector<DrawerShelf> shelves() {
    std::vector<DrawerShelf> shelves = {
        {figure("light-bulb", 100), orange, {}, 1, true},
        {figure("carrot", 100),
         orange,
         {figure("carrot", 150), figure("red-heart", 150), figure("coin", 150), figure("snowflake", 150),
          figure("candy", 150), figure("bell", 150)},
         3},
        {figure("top-hat", 100),
         purple,
         {figure("top-hat", 150), figure("womans-hat", 150), figure("billed-cap", 150), figure("scarf", 150),
          figure("gloves", 150), figure("crown", 150)},
         2},
        {figure("bird", 100),
         blue,
         {figure("bird", 150), figure("dove", 150), figure("broom", 150), figure("penguin", 150)},
         2},
        {figure("sparkles", 100), pink, {}, 1, true},
    };
    // The first and last shelves have no rows in the table above and get them here by index, so
    // reordering the table means changing 0 and 4 too. The off switch is not pushed, since
    // addDrawer() adds it.
    for (int pattern = 1; pattern <= 5; ++pattern) {
        shelves[0].rows.push_back(patternSwitch(pattern));
        shelves[4].rows.push_back(patternSwitch(pattern));
    }
    return shelves;
}

Cover cover() { return {"Dress the Snowman", figure("snowman-without-snow", 300), figure("top-hat", 200)}; }

Movie art() {
    Movie root(3);
    root.add(loadingAnimation(cover(), 40), "loadingScreen").only(homeFrame).hidden();
    root.add(homePicture(cover()), "playBtn").only(homeFrame);
    Movie holder;
    holder.add(snowman(), figureName);
    root.add(holder, "treecontainer").only(homeFrame).hidden();

    root.add(Movie::of(backdrop(Scenery::Snow, screenBox)), "bg").only(decorationFrame);
    addFigure(root, snowman(), figureName);
    addDrawer(root, shelves(), {240, 640});
    return root.stopAt(homeFrame).needs({"Sfx/SfxBeep4"});
}

} // namespace

void snowmanDecorationGame(Content& content) {
    content.sound(gameMusic(folder, "lets decorate Zorvy"), speech("Let's dress the snowman!", childVoice));
    addChristmasGame(content, "SnowmanDecoration", cover, art);
}

} // namespace wt::content::christmas
