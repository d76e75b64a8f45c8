/*
 * Builds the scenes of the bee world, which beeGarden returns as doors that pair a picture with a
 * function filling a Screen. Most scenes make a Garden, put their pieces on it from back to front
 * and finish with showOn; the pogo stick scene adds its pieces to the screen directly. State lies
 * mainly in frames: a piece keeps each of its looks in a frame or span of its own, and numbered
 * names tell copies apart. The jar, hive and can shapes serve both as scene pieces and as parts of
 * door pictures or larger shapes.
 */
#include "content/recipes/activities/TapBoards.h"
#include "content/recipes/games/worldwalk/Bee.h"
#include "content/recipes/games/worldwalk/WorldTemplate.h"
#include "content/recipes/phonics/PhonicsTemplate.h"

namespace wt::content::worldwalk {
namespace {

using namespace palette;
constexpr Color honey = 0xFFB01F;
// honeyJars adds this to its own timeline to make room for the bow. The last gesture in finale
// ends at frame 88, so a smaller value could cut it off.
constexpr int finaleFrames = 96;

Shape shade(const Rect& box) { return Shape().box(box, ink.withAlpha(0.4)); }

/// The bee takes a bow, around the origin. Frame 1 is blank.
Movie finale() {
    Movie finale(finaleFrames);
    // Starting at 2 is what leaves frame 1 blank. The box exceeds every garden because addFinale
    // may shrink it: at 0.8 it is still 1600 by 1120, enough for the 1417 by 640 of cleaning.
    finale.add(shade(Rect::around({}, 2000, 1400))).span(2, finaleFrames);
    finale.add(confetti(Rect::around({}, 1300, 820), 80)).span(2, 81);
    finale.add(starBurst(340, 24)).span(50, 73);
    // The bee pops in over frames 2 to 14, then the gestures take 20 to 46 and 54 to 88. The
    // stretches do not overlap, so no two of them pull at the bee at once.
    const Placed hero = popIn(finale.add(bee().rimmed(white, 6).scaled(1.5)).span(2, finaleFrames), 2, 14);
    gesture(gesture(hero, Gesture::Bounce, 20, 46, 300), Gesture::Wiggle, 54, 88);
    return finale;
}

/// A scene with its origin at the top left, on which things are put from its middle.
class Garden {
public:
    // One frame is enough where the pieces carry their own timelines; honeyJars asks for more
    // because it runs everything on the garden's movie. The backdrop goes in first to lie behind
    // all that is put later.
    Garden(Scenery scenery, const Rect& box, int frames = 1) : movie(frames), box_(box) {
        movie.add(backdrop(scenery, box));
    }

    // Turns a position measured from the middle into one from the top left. The middle of wide is
    // (960, 400), so {0, -70} lands at (960, 330).
    Placed put(const Art& art, Point at, std::string_view name = {}) {
        return movie.add(art, name).at(box_.centre() + at);
    }
    void addConfetti() { put(confetti(Rect::around({}, 1300, 780), 44).stopAt(1), {}, "confetti"); }
    // The finale waits on its blank first frame and passes input, so the pieces beneath it can
    // still be touched.
    void addFinale(std::string_view name, Point at = {}, double scale = 1) {
        put(finale().stopAt(1), at, name).scale(scale).passesInput();
    }
    // Call this after the last put, since blackScreen has to lie above everything in the garden.
    // It covers the whole box but passes input.
    void showOn(const Screen& screen, std::string_view name) {
        movie.add(Movie::of(shade(box_)), "blackScreen").passesInput();
        screen.add(movie, name);
    }

    // Open to callers because honeyJars sets labels on this timeline and reads its length.
    Movie movie;

private:
    Rect box_;
};
constexpr Rect wide{0, 0, 1920, 800};

/// It stands on the origin, 200 units high.
Shape emptyJar() {
    return Shape()
        .box({-80, -170, 160, 170}, white, 34)
        .box({-73, -163, 146, 156}, lighter(sky, 0.6), 28)
        .box({-58, -192, 116, 30}, white, 10);
}
// Has the left edge, width and bottom (y -7) of the inner glass in emptyJar but starts 13 units
// lower, so the jar is not filled to the neck. If the glass changes, this box has to follow.
Shape honeyInJar() { return Shape().box({-73, -150, 146, 143}, honey, 28); }
// The face hangs below the lid, on the jar's front, so a jar gets its smile together with its lid.
Shape jarLid() { return Shape().box({-66, -206, 132, 36}, red, 12).add(smilingFace(90), {0, -80}); }
Shape honeyJar() { return emptyJar().add(honeyInJar()).add(jarLid()); }
Shape hive() {
    Shape hive;
    // The bands are 54 high and 44 apart, so each covers 10 units of the one before and no gap
    // shows. Their middles are y -66, -22, 22 and 66.
    for (int k = 0; const double width : {110, 170, 200, 160})
        hive.box(Rect::around({0, -66.0 + 44 * k}, width, 54), k % 2 ? honey : yellow, 27), ++k;
    return hive.circle({0, 30}, 24, darker(brown, 0.4));
}
/// Its spout is on the left.
Shape wateringCan() {
    // Handle and spout start inside the body, at x 50 and -50. The body reaches from -65 to 65 and
    // is drawn last, which hides their ends.
    Shape can;
    can.stroke("M50-40C130-60 130 50 50 40", darker(teal, 0.15), 16)
        .stroke("M-50 35L-135-30", darker(teal, 0.15), 20)
        .oval({-165, -62, 44, 56}, teal);
    return can.box({-65, -60, 130, 125}, teal, 22).add(smilingFace(80));
}

void colouring(const Screen& screen) {
    constexpr Color colors[] = {0xFFFC00, 0xFF0000, 0x00CDFF, 0x1DDB0E, 0xF061CF};
    std::vector<LineDrawing> pictures;
    for (const char* name : {"flower", "house", "kite", "fish"}) {
        const ColouringPage page = colouringPage(name);
        LineDrawing& picture = pictures.emplace_back(LineDrawing{.details = page.details});
        for (const auto& region : page.regions) picture.regions.push_back(region.shape);
    }
    Garden garden(Scenery::Meadow, wide);
    garden.put(panel(Rect::around({}, 720, 580), orange), {0, -70});
    garden.put(colouringBook(pictures), {0, -70}, "colourMe");
    garden.put(bobbing(bee().scaled(0.55)), {445, 0});
    // Swatch k = 0 stands at x -300 as beecolor1, k = 4 at 300 as beecolor5. The factor is 150.0
    // because braces do not accept a computed int where a double is needed.
    for (int k = 0; k < 5; ++k) garden.put(swatch(colors[k]), {(k - 2) * 150.0, 310}, numbered("beecolor", k + 1));
    garden.addConfetti();
    garden.addFinale("finalAnimation");
    garden.showOn(screen, "beeColorMain");
}

void pogoStick(const Screen& screen) {
    constexpr int frames = 36, jumpStart = 16;
    screen.flood(0xA3E17F);
    for (int n = 1; n <= 3; ++n) screen.add(Movie::of(backdrop(Scenery::Meadow, {0, 0, 1920, 808})), numbered("bg", n));
    const Shape bubble = Shape().circle({}, 48, white).circle({}, 44, honey).add(smilingFace(56));
    for (int n = 1; n <= 5; ++n) screen.add(Movie::of(bubble), numbered("bubble", n));

    // Rises 150 units from frame 16 to 26 and is back at rest by 36. Rider and hit area both go
    // through this function, so they move alike.
    const auto jump = [](const Placed& placed) {
        placed.key(jumpStart, {}, Blend::Out).key(26, {.y = -150}, Blend::In).key(frames, {});
    };
    const Shape rider = Shape()
                            .stroke("M0 60V232", grey, 14)
                            .stroke("M-56 62H56", red, 14)
                            .add(bee(), {0, -90})
                            .stroke("M0-20V70M-84-28H84", red, 12);
    Movie hitArea(frames), character(frames);
    // The area is an empty Movie that has only a size. hitArea is as long as character and has the
    // same jump frames; changing one alone would part the area from the rider.
    jump(hitArea.add(Movie().extent({-70, -240, 140, 140})));
    // These keys make a small hop of 36 units that ends at rest in frame 15, just before the jump
    // takes over in 16.
    jump(character.add(rider).key(1, {}, Blend::Out).key(8, {.y = -36}, Blend::In).key(jumpStart - 1, {}));
    character.add(hitArea, "myHitArea");
    screen.add(character, "character");

    Movie collector(72);
    collector.add(panel({0, 0, 400, 80}, orange));
    // Jar k turns from grey to full at frame 12 * (k + 1): 12, 24 and so on to 72, the last frame.
    // A seventh jar would need frame 84 and a longer movie.
    for (int k = 0; k < 6; ++k) {
        const Point place{50.0 + 60 * k, 66};
        collector.add(honeyJar().silhouette(grey)).at(place).scale(0.26);
        collector.add(honeyJar()).at(place).scale(0.26).span(12 * (k + 1), 72);
    }
    screen.add(collector, "collector");
    screen.add(starBurst(110).extent(Rect::around({}, 80, 80)), "stars");
    screen.add(twoFrameButton(roundButton(sign(Sign::Next).turned(-90), red).cornered()), "jumpBtn");
    screen.add(finale().extent(Rect::around({}, 509, 509)), "finalAnimation").passesInput();
}

void dressUp(const Screen& screen) {
    struct Kind {
        std::string name;
        Shape (*draw)(Color);
    };
    const Kind kinds[] = {{"wings", beeWings}, {"shirt", beeShirt}, {"shoes", beeShoes}};
    constexpr Color colors[] = {red, blue, green, purple, orange};
    constexpr Point stand{-175, 70};
    constexpr double size = 1.2;
    Garden garden(Scenery::Room, wide);
    garden.put(panel(Rect::around({}, 560, 480), purple), {245, 50});
    garden.put(panel(Rect::around({}, 160, 480), orange), {-445, 50});
    for (int row = 0; row < 3; ++row) {
        const Kind& kind = kinds[row];
        const double y = 50 + (row - 1) * 145;
        Movie display(5);
        for (int k = 0; k < 5; ++k) {
            // Uses the place and scale of mainCharacter, so a garment sits right on the bee. The
            // names run from wings1final to shoes5final.
            garden.put(Movie::of(kind.draw(colors[k])), stand, numbered(kind.name, k + 1, "final")).scale(size);
            display.add(inSquare(kind.draw(colors[k]), 125)).only(k + 1);
        }
        // Comes after the wings and before shirt and shoes, so the wings lie behind the body and
        // the clothes in front. Outside the loop that order would be lost.
        if (row == 0) garden.put(Movie::of(winglessBee()), stand, "mainCharacter").scale(size);
        garden.put(display, {-445, y}, kind.name + "DisplayFinal");
    }
    // cell / 5 picks the kind and cell % 5 the colour: cell 7 is the green shirt, named shirt3.
    for (int cell = 0; cell < 15; ++cell) {
        const Kind& kind = kinds[cell / 5];
        Movie item = Movie::of(inSquare(kind.draw(colors[cell % 5]), 96));
        // The touch area is larger than the picture of 96 but smaller than the grid step of 104 by
        // 145, so neighbours do not overlap.
        garden.put(item.touchArea(Path::rectangle(Rect::around({}, 102, 130))),
                   gridCell(cell, 5, 3, {104, 145}) + Point{245, 50}, numbered(kind.name, cell % 5 + 1));
    }
    garden.addConfetti();
    garden.addFinale("finalAnimationBee");
    garden.showOn(screen, "myContent");
}

// The game keeps the brush and the can within bounds that it gives in these two scenes' units.

void cleaning(const Screen& screen) {
    Garden garden(Scenery::Meadow, {0, 0, 1417, 640});
    garden.put(figure("automobile", 560), {-50, 60});
    garden.put(bobbing(bee().scaled(0.5)), {-60, -200});
    // One shape serves all eight spots. In steps of 80 degrees the last three come to 400, 480 and
    // 560, which equal 40, 120 and 200, so no angle occurs twice.
    const Shape mud = mudSplash();
    for (int k = 0; k < 8; ++k)
        garden.put(Movie::of(mud.turned(k * 80)),
                   gridCell(k, 4, 2, {k < 4 ? 90.0 : 135, 105}) + Point{k < 4 ? -20.0 : -50, 45},
                   numbered("_target", k + 1));
    garden.put(starBurst(280, 28), {-50, 60}, "sparkle");
    garden.put(sponge(), {330, 170}, "_source");
    garden.addFinale("finalAnimation", {}, 0.8);
    garden.showOn(screen, "myContent");
}

void watering(const Screen& screen) {
    constexpr int growing = 48;
    Garden garden(Scenery::Meadow, {0, 0, 1660, 740});
    for (int k = 0; const char* name : {"tulip", "sunflower", "rose"}) {
        Movie plant(growing);
        // The bloom's lowest point is moved to y 10, behind the pot's rim, which runs from -8 to
        // 22. At scale 0.3 it lies at 3, still behind the rim, so the plant grows out of the pot
        // at every size.
        const Shape bloom = figure(name, 230);
        plant.extent({-70, -210, 140, 300})
            .add(bloom.moved({0, -bloom.bounds().bottom() + 10}))
            .key(1, {.scaleX = 0.3, .scaleY = 0.3}, Blend::Linear)
            .key(growing, {});
        plant.add(Shape().blob(outline("M-62 10H62L48 90H-48Z"), 0xD9784A, 6).box({-76, -8, 152, 30}, 0xE8925F, 10));
        plant.add(smilingFace(70)).at({0, 56}).only(growing);
        garden.put(plant, {k * 250.0 - 350, 240}, numbered("obj", k + 1));
        ++k;
    }
    Movie can(12);
    // Hold keeps the can upright in frame 1 and tips it at once in frame 2. Only the picture
    // turns; the water and the hit area keep their own directions.
    can.touchArea(circlePath({}, 100)).add(wateringCan()).key(1, {}, Blend::Hold).key(2, {.rotation = -30});
    can.add(Shape().stroke("M-150 75v26M-125 110v26M-170 125v26M-145 160v26", blue, 9))
        .span(2, 12)
        .key(2, {}, Blend::Linear)
        .key(12, {.y = 70});
    // A strip 20 units wide amid the drops, which fall between x -170 and -125. As a child of the
    // can it goes wherever the can is moved.
    can.add(Movie().extent({-160, 60, 20, 260}), "_hitArea");
    // The loop returns to frame 2, not 1, so a can that has started to pour goes on until
    // something sends it back to frame 1.
    garden.put(can.loopAt(12, 2), {370, -90}, "can");
    garden.put(bobbing(bee().scaled(0.55)), {400, 200});
    garden.addFinale("finalAnimaton", {}, 0.92);
    garden.showOn(screen, "myContent");
}

void band(const Screen& screen) {
    constexpr const char* instruments[] = {"accordion", "guitar", "microphone", "drum", "trumpet"};
    // A wide screen shows only the lowest 630 units.
    Garden garden(Scenery::Stage, {0, 0, 1400, 1060});
    // Five instruments but six frames: the last shows the empty panel.
    Movie card(6);
    card.add(panel(Rect::around({}, 230, 200), orange));
    for (int k = 0; k < 5; ++k) {
        Movie player(48);
        const Placed playing = player.add(bee().scaled(0.85).add(figure(instruments[k], 130), {20, 62}));
        gesture(gesture(playing, Gesture::Bounce, 1, 22), Gesture::Wiggle, 24, 48);
        player.add(figure("musical-notes", 70)).at({70, -130}).span(2, 47).key(2, {}).key(47, {.y = -70, .alpha = 0});
        garden.put(player, {(k - 2) * 262.0, 350}, numbered("bee", k + 1));
        card.add(figure(instruments[k], 150)).only(k + 1);
    }
    // Measured from the middle, the lowest 630 units run from y -100 to 530. The card covers -50
    // to 150 and so stays within them.
    garden.put(card, {0, 50}, "whatToPlay");
    garden.put(looping(pointingHand(110), Gesture::Pop, 24), {}, "tapArrow").passesInput();
    garden.addFinale("finalAnimation", {0, 190}, 0.9);
    garden.showOn(screen, "beeBandMain");
}

void eating(const Screen& screen) {
    constexpr const char* foods[] = {"hamburger", "strawberry", "cupcake", "watermelon"};
    constexpr Point seat{300, 110};
    const Shape eater = bee().scaled(1.35);
    Garden garden(Scenery::Meadow, wide);
    garden.put(panel(Rect::around({}, 440, 420), red), {-280, 140});
    // The thinking bee and the four eating ones use the same shape on the same seat, so exchanging
    // one for another does not shift the bee.
    garden.put(breathing(eater), seat, "beeThinking");
    for (int k = 0; k < 4; ++k) {
        const Shape thought =
            cloud(300).circle({110, 95}, 20, white).circle({150, 130}, 12, white).add(figure(foods[k], 110), {0, -22});
        garden.put(Movie::of(thought), {60, -215}, numbered("bubble", k + 1));
        Movie meal(36);
        gesture(meal.add(eater), Gesture::Wiggle, 2, 34);
        meal.add(figure(foods[k], 130)).at({0, -10}).key(1, {}).key(30, {.y = -30, .scaleX = 0, .scaleY = 0});
        garden.put(meal, seat, numbered("beeEating", k + 1));
    }
    // A loop of its own, so that the foods on the panel lie above all bubbles and meals.
    for (int k = 0; k < 4; ++k)
        garden.put(looping(figure(foods[k], 150), Gesture::Wiggle, 30),
                   gridCell(k, 2, 2, {195, 185}) + Point{-280, 140}, numbered("food", k + 1));
    garden.addFinale("finalAnimation");
    garden.showOn(screen, "beeBurger");
}

void shapes(const Screen& screen) {
    const Path outlines[] = {circlePath({}, 92),
                             Path::rectangle(Rect::around({}, 160, 160)),
                             outline("M0-105L100 70H-100Z"),
                             starPath(108),
                             outline("M0 92C-170-20-70-140 0-55C70-140 170-20 0 92Z"),
                             outline("M0-105L80 0L0 105L-80 0Z"),
                             Path::ellipse(Rect::around({}, 216, 124)),
                             outline("M-50-86H50L100 0L50 86H-50L-100 0Z"),
                             Path::rectangle(Rect::around({}, 104, 200))};
    Movie piece(9), shadow(9);
    // Outline k is frame k + 1 in both movies, so equal frames mean matching shapes. A further
    // outline needs this loop and both lengths to grow with it.
    for (int k = 0; k < 9; ++k) {
        piece.add(Shape().blob(outlines[k], white, 14).blob(outlines[k], brightColor(k), 8).add(smilingFace(76)))
            .only(k + 1);
        shadow.add(Shape().blob(outlines[k], darker(grey, 0.55), 14)).only(k + 1);
    }
    Garden garden(Scenery::Meadow, wide);
    garden.put(panel(Rect::around({}, 900, 290), honey), {0, -120});
    // One movie is put three times under different names, so each copy has all nine shapes to
    // choose from.
    for (int k = 0; k < 3; ++k) garden.put(shadow, {(k - 1) * 285.0, -120}, numbered("shadow", k + 1));
    for (int k = 0; k < 3; ++k) garden.put(piece, {(k - 1) * 300.0, 230}, numbered("nector", k + 1));
    garden.put(starBurst(180), {}, "stars");
    garden.addConfetti();
    garden.addFinale("gameOverScreen");
    garden.showOn(screen, "myContent");
}

void honeyJars(const Screen& screen) {
    // Each jar has 40 frames of the garden's timeline. For k = 1 start is 41, full 67 and rest 81.
    // allFull is 161, and with the finale's 96 the movie has 257 frames.
    constexpr int jars = 4, framesEach = 40, allFull = 1 + jars * framesEach;
    constexpr double pitch = 230, shelf = 290;
    Garden garden(Scenery::Forest, wide, allFull + finaleFrames);
    garden.put(Shape().box(Rect::around({}, 980, 36), brown, 14), {0, shelf + 16});
    // The later x keys count from this place above the first jar: -1.5 * pitch plus k * pitch is
    // the x of jar k.
    const Placed pourer = garden.put(hive().add(bee(), {160, -30}, 0.5), {-1.5 * pitch, -150});
    for (int k = 0; k < jars; ++k) {
        const int start = 1 + k * framesEach, full = start + 26, rest = start + framesEach;
        const Point place{(k - 1.5) * pitch, shelf};
        garden.put(emptyJar(), place);
        // The stream runs just while the level below rises, in frames 2 to 27 for the first jar.
        garden.put(Shape().box({-9, 0, 18, 330}, honey, 9), {place.x, -60}).span(start + 1, full);
        // The first two keys keep the level at zero until this jar's turn. It is scaled from y 0,
        // the foot of the jar, so the honey rises from below.
        garden.put(honeyInJar(), place)
            .key(1, {.scaleY = 0}, Blend::Hold)
            .key(start + 1, {.scaleY = 0}, Blend::Linear)
            .key(full, {});
        garden.put(jarLid(), place).span(full + 2, garden.movie.frames());
        garden.put(looping(pointingHand(110), Gesture::Pop, 24), place + Point{0, -110}).only(start);
        garden.movie.label(full + 2, "sound");
        // The hive stays over jar k until the lid is on, then travels until rest: frames 29 to 41
        // for the first jar.
        pourer.key(full + 2, {.x = k * pitch});
        // The last jar has no next place for the hive, and its rest is frame 161, which gets the
        // label sound2 instead of stop.
        if (k + 1 == jars) break;
        pourer.key(rest, {.x = (k + 1) * pitch});
        garden.movie.label(rest, "stop");
    }
    // Frame 214 is the 54th of the finale, where the bee's Wiggle begins.
    garden.movie.label(allFull, "sound2").label(allFull + 53, "end");
    garden.put(finale(), {}).span(allFull, allFull + finaleFrames - 1);
    garden.showOn(screen, "myContent");
}

} // namespace

World beeGarden() {
    return {.title = "Busy Bee",
            .scenery = Scenery::Meadow,
            .ground = grass,
            .hero = bee().scaled(0.95),
            .sights = {"sunflower", "deciduous-tree", "tulip", "mushroom", "butterfly", "blossom", "lady-beetle",
                       "hibiscus", "snail", "house-with-garden", "cherry-blossom"},
            .speck = Shape().stroke("M0 14V-16M-8 14L-20-8M8 14L20-8", darker(grass, 0.15), 6),
            .homeBox = {0, 0, 1400, 1060},
            .wayIn = {290, 0},
            .doors = {{figure("artist-palette", 100), colouring},
                      {Shape().circle({}, 44, honey).add(smilingFace(56)), pogoStick},
                      {beeShirt(red), dressUp},
                      {figure("sponge", 100), cleaning},
                      {figure("trumpet", 100), band},
                      {figure("hamburger", 100), eating},
                      {wateringCan(), watering},
                      {smilingStar(100, purple), shapes},
                      {honeyJar(), honeyJars}}};
}

} // namespace wt::content::worldwalk
