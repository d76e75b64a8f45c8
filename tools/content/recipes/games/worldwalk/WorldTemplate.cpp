/*
 * Draws the whole art of a world-walk game as one movie and registers three such games. Frame 1 of
 * the root is the title picture, frame 2 the world to walk through with its tiles and player, and
 * from frame 3 on each door has a frame for its mini-game. What differs between the games comes in
 * through `World`; the helpers here turn it into movies, which go into one frame of the root
 * through a `Screen`. The worlds are made inside the registered functions, so a game's pictures
 * are built only when its art or card is asked for.
 */
#include "content/recipes/games/worldwalk/WorldTemplate.h"

#include "content/recipes/activities/ActivityTemplate.h"
#include "platform/core/Random.h"

namespace wt::content::worldwalk {
namespace {

using namespace palette;

constexpr Rect heroBox = Rect::around({}, 300, 330);
// The tile's centre is (700, 450), so the door stands at (1100, 570), clear of the five places for
// sights in tile().
constexpr Point doorPlace = tileBox.centre() + Point{400, 120};

Movie door(const Shape& picture, Color color) {
    Movie door;
    door.extent(Rect::around({}, 270, 270));
    door.add(Shape().circle({}, 135, white).circle({}, 127, color).circle({}, 108, cream));
    door.add(swaying(picture.fitted(Rect::around({}, 156, 156)), 48));
    return door;
}

Movie tile(const World& world, int index) {
    constexpr Point places[] = {{170, 190}, {560, 130}, {1080, 190}, {230, 690}, {690, 760}};
    // The seed comes from the index, so a tile looks the same at each build while the tiles differ
    // from one another.
    Random random(index + 1);
    Movie tile;
    tile.extent(tileBox);
    // Strews sixteen specks over a 16 by 16 grid. As 7 and 16 have no common factor, each column
    // gets a row of its own: 0, 7, 14, 5 and so on. Speck 1 lies at (131.25, 421.875).
    for (int k = 0; k < 16; ++k)
        tile.add(world.speck).at({(k + 0.5) * tileBox.width / 16, (k * 7 % 16 + 0.5) * tileBox.height / 16});
    for (std::size_t k = 0; const Point place : places) {
        // Tile 0 starts with sight 0 and tile 1 with sight 3, going round at the end of the list,
        // so neighbours show a different choice. The list must not be empty, because its size is
        // the divisor.
        const Shape sight = figure(world.sights[(index * 3 + k++) % world.sights.size()], random.between(120, 170));
        tile.add(sight).at(place + Point{random.between(-60, 60), random.between(-30, 30)});
    }
    // addWorld() asks for the indices 0 to 8, so a world needs at least nine doors.
    tile.add(door(world.doors[index].picture, brightColor(index)), "hitarea").at(doorPlace);
    return tile;
}

Movie goingInside(const World& world) {
    Movie going(22);
    going.extent(heroBox);
    // The hero rests until frame 4, then travels to `wayIn` by frame 22, turning once and
    // shrinking to a twentieth.
    going.add(world.hero)
        .key(4, {}, Blend::In)
        .key(22, {.x = world.wayIn.x, .y = world.wayIn.y, .scaleX = 0.05, .scaleY = 0.05, .rotation = 360});
    return going;
}

/// A disc grows over the whole screen, which is 800 units wide here.
Movie loading(const World& world) {
    Movie loading(28);
    // Reads `loadingWidth` without a check, so player() calls this only for a world that has one.
    // With 1.5 the extent is 1200 units, which keeps 800 units equal to one screen width.
    loading.extent(Rect::around({}, 800 * *world.loadingWidth, 100));
    // The radius of 520 reaches the corners of a centred screen 800 wide and up to about 664 high,
    // so a 4:3 screen, 600 high, is covered from frame 12 on.
    loading.add(Shape().circle({}, 520, lighter(world.ground, 0.35)))
        .key(1, {.scaleX = 0.1, .scaleY = 0.1}, Blend::In)
        .key(12, {});
    gesture(popIn(loading.add(world.hero.scaled(0.6)), 4, 12), Gesture::Wiggle, 13, 28);
    return loading;
}

Movie player(const World& world) {
    Movie player(6);
    int frame = 0;
    // Gives the frames 1 to 4 the labels idleRight, idleLeft, flyRight and flyLeft. The hero is
    // drawn facing right, so only the left poses are mirrored. `frame` is raised while the pose is
    // added, and the label after it relies on that.
    for (const bool flying : {false, true}) {
        for (const bool left : {false, true}) {
            const Shape hero = left ? world.hero.mirrored() : world.hero;
            Movie pose = flying ? bobbing(hero, 10) : bobbing(hero);
            player.add(pose.extent(heroBox)).only(++frame);
            player.label(frame, std::string(flying ? "fly" : "idle") + (left ? "Left" : "Right"));
        }
    }
    player.add(Movie().extent(Rect::around({}, 40, 40)), "playerHitarea");
    // The inner movie's name depends on whether the world has a loading animation. Without one,
    // frame 6 still exists but gets no label and no animation.
    player.label(5, "goInside").add(goingInside(world), world.loadingWidth ? "goInside" : "playerInside").only(5);
    if (world.loadingWidth) player.label(6, "loadingAnim").add(loading(world), "loadingAnim").only(6);
    return player.stopAt(1);
}

// Adds from back to front: ground, distance, tiles, player and finally the hint, so the order of
// these lines is the order of the layers.
void addWorld(const Screen& screen, const World& world) {
    screen.flood(world.ground);
    for (int n = 1; world.distance && n <= 9; ++n)
        screen.add(Movie::of(*world.distance).extent(tileBox), numbered("_bg", n, "_")).passesInput();
    for (int n = 1; n <= 9; ++n) screen.add(tile(world, n - 1), numbered("_bg", n));
    if (world.loadingWidth) screen.add(Movie().touchArea(Path::rectangle(Rect::around({}, 100, 100))), "playerBox");
    screen.add(player(world), "_player").passesInput();
    screen.add(drifting(pointingHand(100).centred(), {160, 0}, 40), "feedArrow").passesInput();
}

void addOverlay(const Screen& screen, const World& world) {
    screen.add(Movie::of(Shape().box(Rect::around({}, 2100, 880), ink.withAlpha(0.35))), "final");
    const Movie victory = victoryAnimation();
    Movie badge(victory.frames());
    // The animation starts at frame 2, which leaves the badge's first frame empty. The extent is
    // set by hand, so the badge's size follows `badgeHeight` and not the animation.
    badge.extent(Rect::around({}, world.badgeHeight, world.badgeHeight)).add(victory).span(2, victory.frames());
    screen.add(badge, "bgameover");
}

} // namespace

Movie worldWalkArt(const World& world) {
    // Eleven frames are the title, the world and nine doors, whose mini-games take the frames 3 to
    // 11.
    Movie root(11);
    Screen{root, 1}.add(
        titlePicture(world.homeBox, world.scenery, world.title, world.hero, world.doors.front().picture), "homeScreen");
    addWorld({root, 2}, world);
    for (int frame = 3; const Door& each : world.doors) {
        const Screen screen{root, frame++};
        // The mini-game draws first, so that the overlay lies on top of it.
        each.miniGame(screen);
        if (world.loadingWidth) addOverlay(screen, world);
    }
    return root.stopAt(1);
}

} // namespace wt::content::worldwalk

namespace wt::content {

void worldWalkGames(Content& content) {
    using namespace worldwalk;
    // The inner functions copy the pointer `world`, because they may be called after this function
    // has returned.
    const auto add = [&](const char* className, World (*world)()) {
        addGame(content, {className, [world] { return worldWalkArt(world()); },
                          [world](const Rect& box) {
                              const World drawn = world();
                              return pictureCard(box, drawn.scenery, drawn.hero, drawn.title);
                          }});
    };
    add("VivodIvo", underTheSea);
    add("DodedOdOruve", outerSpace);
    add("DaduRez", beeGarden);

    addGameFolder(content, "Games014_Purchase", "Under the Sea");
    addGameFolder(content, "Games012_Purchase", "Space Kitten");
    const std::pair<const char*, const char*> tracks[] = {{"Games014_Purchase", "RudoRodBG"},
                                                          {"Games014_Purchase", "VivodIvoActivity"},
                                                          {"Games012_Purchase", "DodedOdOruveBG"},
                                                          {"Games012_Purchase", "DodedOdOruveActivity"}};
    for (const auto& [folder, name] : tracks) content.sound(gameMusic(folder, name), backgroundTune(name));
    for (const char* name : {"zz_Games/BGcarnival", "zz_Games/BGcarnivalin"})
        content.shared(name, backgroundTune(name));
}

} // namespace wt::content
