/*
 * Builds the picture world of the space games as one tree of named movies. Small functions draw
 * the cast, others arrange the cast on one Board per game, and panels pairs each board with its
 * activity number. spaceArt adds the scenery first, then a start board, then the panels with a
 * shared set of stars and fireworks on top, and last the rover, a button and the title screen.
 * Boards label their parts with numbered names that start at 1, so counters and names have to stay
 * in step.
 */
#include "content/recipes/games/adventure/Board.h"

namespace wt::content::adventure {
namespace {

constexpr Color moonDust = 0xB7A8EA, steel = 0xE4E7F5, shadow = 0x5B4E8C;

// The cast. Each is about 200 units high.

Shape monster(Color color, bool mouthOpen = false) {
    // Horn, foot and arm are drawn once and mirrored, and the body added afterwards hides their
    // inner ends. The eyes are kept out of the half because mirroring would flip a highlight; the
    // loop sets both highlights to the right of the pupil.
    const Shape half = Shape()
                           .stroke("M30-60L48-96", color, 10)
                           .circle({50, -99}, 13, yellow)
                           .oval({14, 66, 52, 32}, darker(color, 0.15))
                           .stroke("M70 14L96-8", color, 18);
    Shape shape = Shape(half).add(half.mirrored()).box({-76, -72, 152, 156}, color, 68);
    for (const double x : {-27, 27})
        shape.circle({x, -24}, 22, white).circle({x, -21}, 11, ink).circle({x + 4, -26}, 4, white);
    if (mouthOpen)
        return shape.oval({-38, 10, 76, 58}, ink)
            .oval({-20, 44, 40, 22}, red)
            .box({-18, 11, 15, 14}, white, 4)
            .box({3, 11, 15, 14}, white, 4);
    return shape.stroke("M-30 24Q0 54 30 24", ink, 7);
}

// The order is left fin, right fin, hull, nose, porthole. rocket matches its colours to the parts
// by index, so its array needs one entry per part, and later parts are painted over earlier ones.
// colouring uses the same outlines as its regions.
std::vector<Path> rocketParts() {
    return {outline("M-42 10Q-96 40-92 104L-40 72Z"), outline("M42 10Q96 40 92 104L40 72Z"),
            outline("M-44-54Q-62 10-42 80H42Q62 10 44-54Z"), outline("M-44-54Q-30-98 0-120Q30-98 44-54Z"),
            circlePath({0, -6}, 27)};
}

Shape rocket() {
    Shape shape = Shape().blob(outline("M-24 80Q-22 112 0 132Q22 112 24 80Z"), orange, 4);
    for (int i = 0; const Path& part : rocketParts()) shape.fill(part, std::array{red, red, steel, red, blue}[i++]);
    return shape.add(smilingFace(40), {0, -8});
}

Shape saucer(Color color) {
    Shape shape = Shape().oval({-58, -72, 116, 120}, lighter(sky, 0.5)).oval({-110, -8, 220, 68}, color);
    // The middle light sits 9 units lower than the outer two, which makes the row follow the curve
    // of the rim.
    for (const double x : {-62, 0, 62}) shape.circle({x, x == 0 ? 36.0 : 27.0}, 10, cream);
    return shape;
}

Shape helmet(Color color) {
    return Shape()
        .circle({}, 70, lighter(color, 0.5).withAlpha(0.35))
        .stroke(circlePath({}, 70), color, 16)
        .box({-56, 56, 112, 30}, color, 14)
        .stroke("M18-48Q40-40 48-18", white, 7);
}

// The arms path sets the pose. It should start at the shoulders, {-34, -12} and {34, -12}, where
// the torso painted over it hides the joins.
Shape suit(Color color, std::string_view arms) {
    return Shape()
        .stroke(arms, color, 26)
        .box({-42, -28, 84, 84}, color, 24)
        .box({-22, -8, 44, 28}, cream, 8)
        .circle({-9, 6}, 6, red)
        .circle({9, 6}, 6, blue);
}
Shape boots(Color color) {
    return Shape()
        .stroke("M-22 56V88M22 56V88", color, 34)
        .box({-54, 84, 50, 28}, shadow, 12)
        .box({4, 84, 50, 28}, shadow, 12);
}
Shape head(Color color) {
    return Shape().circle({0, -68}, 48, color).oval({-36, -98, 72, 62}, 0xF5C9A0).add(smilingFace(50), {0, -70});
}
Shape astronaut(Color color, std::string_view arms) { return boots(color).add(suit(color, arms)).add(head(color)); }

Shape planet(Color color) {
    // The whole ring goes behind the disc, then its lower half is added again in front, so the
    // ring seems to pass around the planet. The tilt comes last because the crop is a level
    // rectangle and would cut a turned ring in the wrong place.
    const Shape ring = Shape().stroke(Path::ellipse({-130, -26, 260, 52}), yellow, 14);
    return Shape(ring)
        .circle({}, 84, color)
        .add(ring.cropped(Path::rectangle({-140, 0, 280, 50})))
        .add(smilingFace(80), {0, -28})
        .turned(-12);
}

Shape asteroid() {
    return Shape()
        .blob(outline("M-44-14L-20-44L24-42L46-6L30 38L-22 42Z"), 0xB08D7A, 14)
        .circle({-18, -14}, 14, 0x8F6F5F)
        .circle({20, 18}, 10, 0x8F6F5F)
        .circle({22, -24}, 7, 0x8F6F5F);
}
Shape flag(std::string_view cloth, Color color) {
    return Shape().blob(outline(cloth), color, 5).stroke("M-70-90V100", slateGrey, 12).add(smilingStar(48), {-22, -40});
}

// The panels.

Board lightBoard() { return {Board::Side::Right, purple, 0xF1ECFF}; }
Board darkBoard() { return {Board::Side::Right, lighter(purple, 0.4), night, Scenery::Space}; }

// The touch area belongs to the outer movie and the bobbing to the child inside it, so the area a
// finger can grab stays still while the picture moves. It is the bounding rectangle, which also
// takes in gaps in the outline.
Movie floating(const Shape& piece) {
    Movie movie(48);
    movie.touchArea(Path::rectangle(piece.bounds()));
    gesture(movie.add(piece), Gesture::Bob, 1, 48, 110);
    return movie;
}

// The order of the calls is the stacking order: the base lies under the outlines, the pieces move
// above both, and the ending covers them. The base and the ending come from the caller and should
// agree with the slots in pieces.
Board animatedJigsaw(const std::vector<Piece>& pieces, const Shape& base, const Movie& ending,
                     Color outlines = shadow) {
    Board board = lightBoard();
    board.show(Movie::of(base), {}, "incompletePiece");
    addOutlines(board, pieces, outlines);
    addPieces(board, pieces, floating);
    board.show(ending, {}, "finalAnimation");
    return board;
}

// Has no single ending picture. Each slot gets its own finished picture instead, numbered from 1
// in the order of pieces, and the loose pieces are added last so that they lie above these.
Board picturesJigsaw(const std::vector<Piece>& pieces, Color outlines = shadow) {
    Board board = lightBoard();
    addOutlines(board, pieces, outlines);
    for (int k = 0; const Piece& piece : pieces)
        board.show(Movie::of(piece.shape), piece.slot, numbered("o", ++k, "TargetComplete"));
    addPieces(board, pieces, floating);
    return board;
}

Board spaceshipPuzzle() {
    const Shape ship = rocket().turned(65);
    return animatedJigsaw(cutPieces(puzzlePicture(Scenery::Space, ship), 4),
                          Shape().box(pictureBox.grown(8), white, 36),
                          pictureEnding(Scenery::Space, ship, Gesture::Shake), white.withAlpha(0.7));
}

Board shapes() {
    const auto pieces = shadowPieces({Shape().circle({}, 50, red).add(smilingFace(60)),
                                      Shape().box({-48, -48, 96, 96}, blue, 10).add(smilingFace(60)),
                                      Shape().blob(outline("M0-46L50 42H-50Z"), green, 5).add(smilingFace(46), {0, 14}),
                                      smilingStar(100)});
    std::vector<std::pair<Shape, Point>> placed;
    // Hands the ending the same shapes at the same slots, so the chorus appears where the player
    // left the pieces.
    for (const Piece& piece : pieces) placed.emplace_back(piece.shape, piece.slot);
    return animatedJigsaw(pieces, Shape().box({-350, -70, 700, 14}, moonDust, 7), chorus(placed));
}

Board dressUp() {
    constexpr double size = 1.85;
    constexpr std::string_view arms = "M-34-12L-66 26M34-12L66 26";
    const Shape body = Shape()
                           .stroke("M-22 50V98M22 50V98", sky, 22)
                           .stroke(arms, sky, 16)
                           .box({-34, -28, 68, 84}, sky, 22)
                           .circle({0, -68}, 36, 0xF5C9A0)
                           .add(smilingFace(50), {0, -70});
    const Shape balloon = Shape().stroke("M72 24V-50", slateGrey, 4).add(smilingStar(56), {82, -66});
    // At 0.62 the helmet's ring has a radius of about 43 and is centred at y = -70, so it goes
    // around the head of radius 36 at -68.
    const Shape hood = helmet(orange).scaled(0.62).moved({0, -70});
    const std::pair<Shape, Point> parts[] = {
        {boots(orange), {-235, -255}}, {suit(orange, arms), {-175, 258}}, {hood, {235, 150}}, {balloon, {285, -190}}};
    std::vector<Piece> pieces;
    Shape dressed = body.scaled(size);
    // Each part is drawn in the body's coordinates and scaled like the body before it is measured.
    // Its centre then becomes the slot, and the centred shape becomes the loose piece, so a piece
    // dropped on its slot fits the body. The uncentred shape goes onto dressed, which gives the
    // ending the same fit.
    for (const auto& [part, tray] : parts) {
        const Shape shape = part.scaled(size);
        pieces.push_back({shape.centred(), shape.bounds().centre(), tray});
        dressed.add(shape);
    }
    Board board = lightBoard();
    board.show(Movie::of(body.scaled(size)), {}, "incompletePiece");
    addOutlines(board, pieces, lighter(shadow, 0.55));
    addPieces(board, pieces, floating);
    board.show(cheering(dressed, Gesture::Bounce), {}, "finalAnimation");
    return board;
}

Board helmets() {
    constexpr std::array colors = {red, green, blue};
    auto pieces = shadowPieces({helmet(colors[0]), helmet(colors[1]), helmet(colors[2])});
    Board board = lightBoard();
    for (int k = 0; const Piece& piece : pieces) {
        // colors[k] has to be read before the ++k below, since the array counts from 0 and the
        // names from 1.
        const Shape wearer =
            Shape().box({-62, 70, 124, 90}, colors[k], 36).add(within(monster(colors[k]), 140), {0, -4});
        // The target's origin is moved to the top-left corner of the helmet, not of the wearer,
        // and piece.corner supplies the matching position on the board.
        board.show(Movie::of(wearer.moved(piece.shape.bounds().topLeft() * -1)), piece.corner(piece.slot),
                   numbered("o", ++k, "Target"));
        board.show(breathing(Shape(wearer).add(piece.shape)), piece.slot, numbered("o", k, "TargetComplete"));
    }
    addPieces(board, pieces, floating);
    return board;
}

Board feeding() {
    constexpr int frames = 20;
    const Shape hungry = monster(green, true).scaled(1.7), content = monster(green).scaled(1.7);
    Movie eater(frames);
    eater.add(breathing(hungry)).only(1);
    // The monster chews by swapping pictures every 4 frames: mouth closed for 2-5, open for 6-9,
    // closed for 10-13, open for 14-17 and closed for 18-20, where min cuts the last span to the
    // movie's length. Frame 1 is kept for the waiting, open-mouthed pose.
    for (int from = 2; from < frames; from += 4)
        eater.add(from % 8 == 2 ? content : hungry).span(from, std::min(frames, from + 3));
    Board board = darkBoard();
    board.show(eater, {}, "_target");
    board.show(cheering(content, Gesture::Bounce), {}, "_targetDone");
    for (int k = 0; const char* food : {"red-apple", "banana", "carrot", "strawberry", "cheese-wedge", "watermelon"}) {
        // Even k goes to the left column and odd k to the right. k / 2 is a whole-number division,
        // so the three rows lie at y = -235, -20 and 195.
        board.put(touchable(figure(food, 120)), numbered("_obj", k + 1), {k % 2 ? 280.0 : -280.0, k / 2 * 215.0 - 235});
        ++k;
    }
    return board;
}

Board dots(const std::vector<Point>& places, Color color, const Shape& details) {
    Board board = darkBoard();
    // The picture's outline is made from the very points that carry the dots, so the two cannot
    // drift apart.
    addDots(board, places, Shape().blob(polygon(places), color, 14).add(details), "real");
    return board;
}

// Points go around {0, 10} from the top, with even ones at radius and odd ones at innerRadius.
// around(10, 310, 145) gives a five-pointed star whose first tip is at {0, -300}. Two different
// radii need an even count, or the last and first points would both be outer ones.
std::vector<Point> around(int count, double radius, double innerRadius) {
    std::vector<Point> places;
    for (int i = 0; i < count; ++i)
        places.push_back(
            Matrix::placing({0, 10}, 1, 1, 360.0 * i / count).apply(Point{0, i % 2 ? -innerRadius : -radius}));
    return places;
}

Board planetDots() {
    Board board = darkBoard();
    // The dots lie on the planet's rim: its disc of radius 84 becomes 210 at scale 2.5, and moving
    // it by {0, 10} matches the centre used by around.
    addDots(board, around(7, 210, 210), planet(pink).scaled(2.5).moved({0, 10}), "real");
    return board;
}

Board whack() {
    Board board = darkBoard();
    for (int k = 1; const Point at : {Point{-215, 150}, Point{0, -150}, Point{215, 150}}) {
        const Color color = brightColor(k * 2 - 1);
        board.show(Shape().oval({-135, 70, 270, 80}, moonDust).oval({-105, 84, 210, 46}, shadow), at);
        // The breathing lengths differ, 36, 42 and 48, so the three monsters do not move in step.
        board.put(breathing(monster(color).scaled(1.15), 30 + 6 * k), numbered("mole", k), at);
        board.show(cheering(smilingStar(170, color), Gesture::Twirl, 20), at, numbered("whack", k));
        ++k;
    }
    return board;
}

Board cleaning() {
    Board board{Board::Side::Right, purple, steel};
    board.show(Shape().stroke("M-365-125H365M-365 125H365M-125-364V364M125-364V364", white, 6));
    for (int k = 1; const Point at : {Point{-210, -220}, Point{200, -200}, Point{-200, 200}, Point{180, 190}}) {
        const Color slime = lighter(std::array{green, purple, orange, teal}[k - 1], 0.1);
        const Shape spot = Shape()
                               .oval({-95, -55, 190, 110}, slime)
                               .circle({-35, -48}, 42, slime)
                               .circle({45, 46}, 38, slime)
                               .circle({92, -62}, 15, slime);
        board.show(Movie::of(spot.turned(k * 50)), at, numbered("_target", k));
        ++k;
    }
    Movie brush = touchable(figure("broom", 220));
    brush.add(breathing(figure("bubbles", 110), 10), "lather").at({-55, 70});
    board.put(brush, "_source");
    return board;
}

Board asteroids() {
    constexpr int frames = 18;
    Movie rock(frames);
    rock.label(1, "stop").label(frames, "stop");
    // The rock swells over frames 1-5 while the burst plays over 2-17. Nothing is drawn on frame
    // 18, so a rock that has been hit ends up gone.
    rock.add(swaying(asteroid().scaled(1.25))).span(1, 5).key(1, {}).key(5, {.scaleX = 1.3, .scaleY = 1.3});
    rock.add(starBurst(130)).span(2, 17);
    Movie ship(48);
    ship.label(4, "sound");
    // The ship shakes until frame 14, is back at rest on 16, then climbs 800 units by 48. From its
    // place at y = 150 that takes it to -650, off the top of the board.
    gesture(ship.add(rocket().scaled(1.3)), Gesture::Shake, 1, 14).key(16, {}, Blend::In).key(48, {.y = -800});
    Board board = darkBoard();
    board.show(ship, {0, 150}, "mainObject");
    for (int k = 0; const Point at : {Point{-255, 170}, Point{-255, -40}, Point{-170, -250}, Point{20, -120},
                                      Point{220, -240}, Point{255, 40}})
        board.put(rock, numbered("obj", ++k), at);
    return board;
}

/// Each tap brings the next picture.
Board story(const std::vector<Shape>& pictures) {
    constexpr int step = 18;
    // Needs at least two pictures. With four, last is 55 and the movie has 71 frames; pictures
    // change at 2, 20 and 38, stops fall on 1, 19, 37 and 71, and the sound comes at 40, just
    // after the last picture appears.
    const int last = 1 + step * int(pictures.size() - 1);
    Movie movie(last + 16);
    movie.touchArea(circlePath({}, 260)).label(1, "stop").label(last - step + 3, "sound").label(last + 16, "stop");
    movie.add(breathing(pictures.front())).only(1);
    for (int i = 1; i < int(pictures.size()); ++i) {
        // The spans join without a gap. The last picture stays until the movie ends, though its
        // gesture finishes at to, which leaves it at rest under the stars.
        const int from = 2 + (i - 1) * step, to = from + step - 1;
        gesture(movie.add(pictures[i]).span(from, to == last ? movie.frames() : to),
                i % 2 ? Gesture::Wiggle : Gesture::Bounce, from, to);
        if (to < last) movie.label(to, "stop");
    }
    movie.add(starBurst(330)).span(last - 4, last + 11);
    Board board = darkBoard();
    board.put(movie, "obj1");
    return board;
}

Board moon() {
    const Shape disc = Shape()
                           .circle({}, 220, yellow)
                           .circle({-110, -120}, 30, 0xF2BC2B)
                           .circle({130, 110}, 24, 0xF2BC2B)
                           .add(smilingFace(210));
    // A dark disc slides right across the moon. Its left edge is at shift - 230, so shifts of 70,
    // 190 and 330 leave 60, 180 and 320 of the moon's 440 units lit at the middle. The crop is one
    // unit wider than the moon so that no bright rim shows around the shadow.
    const auto phase = [&](double shift) {
        return Shape(disc).add(
            Shape().circle({shift, 0}, 230, darker(night, 0.4).withAlpha(0.85)).cropped(circlePath({}, 221)));
    };
    return story({phase(70), phase(190), phase(330), disc});
}

Board spaceship() {
    std::vector<Shape> pictures{saucer(teal).scaled(2.8)};
    Shape crew;
    // crew keeps growing while each picture starts from a fresh copy of the empty saucer, so the
    // pictures show none, one, two and three monsters. The first sits in the middle, the next two
    // to the left and right.
    for (int i = 0; i < 3; ++i) {
        crew.add(monster(brightColor(i * 2 + 1)), {std::array{0.0, -215.0, 215.0}[i], i == 0 ? -105.0 : -70.0}, 0.75);
        pictures.push_back(Shape(pictures.front()).add(crew));
    }
    return story(pictures);
}

Board fruits() {
    Board board = lightBoard();
    // The two kinds of fruit alternate over a grid of two rows and three columns: apple, pear,
    // apple above and pear, apple, pear below.
    addBins(board, {basket(red, {-185, 215}, figure("red-apple", 125), {{-240, -260}, {240, -260}, {0, -90}}),
                    basket(green, {150, 215}, figure("pear", 125), {{0, -260}, {-240, -90}, {240, -90}})});
    return board;
}

Board monsterSaucers() {
    std::vector<Bin> bins;
    // Saucers stand at x = -236, 0 and 236. (i + 1) % 3 starts each monster one column further on,
    // with the last wrapping to the first, so none begins below the saucer of its own colour. The
    // lower rim is cut from the ship itself, so both shapes line up.
    for (int i = 0; const Color color : {red, yellow, blue}) {
        const Shape ship = saucer(color);
        bins.push_back({ship,
                        ship.cropped(Path::rectangle({-120, 4, 240, 70})),
                        {i * 236.0 - 236, -150},
                        {0, -45},
                        monster(color).scaled(0.8),
                        {{(i + 1) % 3 * 236.0 - 236, 160}}});
        ++i;
    }
    Board board = lightBoard();
    addBins(board, bins);
    return board;
}

Board zapping() {
    constexpr int frames = 14;
    const Shape ray = Shape().fill("M-24 40H24L48 440H-48Z", 0x8FFFEE);
    Movie zapper(frames);
    zapper.add(Movie::of(ray), "beam").alpha(0.25).passesInput().key(4, {.alpha = 3.6}).key(frames, {});
    // With the zapper at y = -240, the burst 400 below it lands at 160, close to the row of
    // monsters at 170.
    zapper.add(starBurst(120, 12)).at({0, 400}).span(2, frames - 1);
    zapper.add(saucer(pink).add(mascot(70), {0, -34}).scaled(0.9));
    Board board = darkBoard();
    board.show(Shape().stroke("M-300-230H300", moonDust, 8).stroke("M275-255L300-230L275-205", moonDust, 8));
    for (int k = 1; k <= 3; ++k)
        board.show(bobbing(monster(brightColor(k * 2 - 1)).scaled(0.75), 30 + 7 * k), {k * 190.0 - 310, 170},
                   numbered("zap", k));
    board.put(zapper, "zapper", {-262, -240});
    return board;
}

Board colouring() {
    std::vector<Path> regions;
    // The flame is not one of the parts, so it is not a region to colour. Scaling takes the rocket
    // from y = -300 to 260, and the offset of 85 below puts it at -215 to 345.
    for (const Path& part : rocketParts()) regions.push_back(part.transformed(Matrix::scaling(2.7, 2.5)));
    Movie picture;
    addRegions(picture, regions);
    Board board = lightBoard();
    board.put(Movie::of(picture, "ccontent"), "mainObj", {0, 85});
    addSwatches(board);
    return board;
}

// The numbers are explicit and have gaps, so the order of the list does not set them. They become
// the activity names in spaceArt, where 0 is taken by the start board.
std::vector<std::pair<int, Board>> panels() {
    // The two yellow balls sit on the points {-190, -270} and {190, -270} of panel 15, so they and
    // the dots have to move together.
    const Shape monsterFace =
        smilingFace(260).add(Shape().circle({-190, -270}, 34, yellow).circle({190, -270}, 34, yellow));
    const Shape porthole =
        Shape().blob(outline("M0-300L100-140H-100Z"), red, 14).circle({0, 0}, 66, blue).add(smilingFace(96));
    return {
        {3, spaceshipPuzzle()},
        {6, feeding()},
        {7, shapes()},
        {8, dots(around(10, 310, 145), yellow, smilingFace(170))},
        {9, whack()},
        {10, cleaning()},
        {11, asteroids()},
        {12, planetDots()},
        {14, dots({{0, -300}, {110, -130}, {110, 100}, {225, 270}, {0, 220}, {-225, 270}, {-110, 100}, {-110, -130}},
                  steel, porthole)},
        {15, dots({{-190, -270}, {0, -160}, {190, -270}, {250, 0}, {200, 260}, {0, 200}, {-200, 260}, {-250, 0}}, green,
                  monsterFace)},
        {16, zapping()},
        {17, helmets()},
        {18, picturesJigsaw(shadowPieces({flag("M-66-86H76V6H-66Z", red), flag("M-66-90L86-40L-66 10Z", green),
                                          flag("M-66-86H84L40-40L84 6H-66Z", blue)}))},
        {19, fruits()},
        {20, monsterSaucers()},
        {21, picturesJigsaw(cutPieces(puzzlePicture(Scenery::Space, planet(orange)), 4), white.withAlpha(0.6))},
        {22, moon()},
        {23, spaceship()},
        {24, colouring()},
        {25, picturesJigsaw(shadowPieces({astronaut(orange, "M-34-12L-80-56M34-12L80-56"),
                                          astronaut(teal, "M-34-12L-58 36M34-12L58 36"),
                                          astronaut(pink, "M-34-12H-86M34-12L76-60")}))},
        {26, dressUp()},
    };
}

// The world.

Shape tyre() { return Shape().circle({}, 36, ink).circle({}, 22, steel).stroke("M-20 0H20M0-20V20", orange, 7); }
Shape roverBody() {
    return Shape()
        .circle({0, 30}, 70, sky.withAlpha(0.5))
        .add(mascot(104), {0, 18})
        .stroke(circlePath({0, 30}, 70), white, 4)
        .box({-108, 66, 216, 66}, orange, 30)
        .circle({90, 92}, 11, yellow);
}

void addScenery(Movie& root) {
    // Within this function sky is this rectangle and hides the colour of the same name.
    constexpr Rect sky{0, 0, 1400, 800};
    root.add(Movie::of(Shape().gradient(Path::rectangle(sky), 0x25245F, 0x7456C2)), "bg").passesInput();
    for (int n = 1; n <= 3; ++n) {
        Shape far;
        // The 16 stars run from x = 30 to 960, inside the 1000-wide tile, and the remainder keeps
        // y between 20 and 359. For n = 1 and i = 2 it is 369 % 340 = 29, so y is 49. Using n here
        // gives each of the three tiles its own pattern.
        for (int i = 0; i < 16; ++i)
            far.add(Shape().blob(starPath(5 + i % 3 * 3), lighter(yellow, 0.5), 2),
                    {30.0 + i * 62, 20.0 + (i * 149 + n * 71) % 340});
        root.add(tile(far.add(planet(brightColor(n * 2)), {n * 230.0, 190}, 0.55), {1000, 384}),
                 numbered("parallax", n, "2"));
    }
    for (int n = 1; n <= 3; ++n)
        root.add(
            tile(Shape().add(asteroid(), {n * 150.0, 60}, 0.5).add(asteroid(), {820, 130}, 0.35, n * 60), {1000, 192}),
            numbered("parallax", n));
    Shape ground = Shape().fill(rolling({0, 0, 1000, 346}, 190, 18, 2), moonDust);
    // A dark oval on a larger light one leaves a pale rim, which reads as a crater. The places
    // keep clear of the tile's left and right edges, so no crater is cut where two tiles meet.
    for (const Point at : {Point{170, 300}, Point{480, 245}, Point{790, 295}})
        ground.oval(Rect::around(at, 130, 40), lighter(moonDust, 0.3))
            .oval(Rect::around(at, 98, 24), darker(moonDust, 0.2));
    for (int n = 1; n <= 3; ++n) root.add(tile(ground, {1000, 346}), numbered("foreground", n));
}

} // namespace

// The still rover for the title screen. spaceArt builds the moving one from the same body and
// tyres, so the wheel positions here and there must agree.
Shape spaceRover() { return roverBody().add(tyre(), {-62, 132}).add(tyre(), {62, 132}); }

Art spaceArt() {
    Movie root;
    addScenery(root);
    Board start;
    start.show(bobbing(rocket().scaled(1.5)), {60, 20});
    root.add(start.movie, "activity0");
    const Art stars = starBurst(190), fireworks = confetti({-360, -360, 720, 720}, 44);
    // The loop keeps the returned list alive while it runs, so the boards can be changed through
    // the reference. Stars and fireworks go on last to lie above the rest of the board.
    for (auto& [number, board] : panels()) {
        board.show(stars, {}, "stars");
        board.show(fireworks, {}, "fireworks");
        root.add(board.movie, numbered("activity", number));
    }

    Movie rover;
    rover.extent({-112, -150, 224, 346}).add(roverBody());
    // k * 124 - 186 gives -62 and 62, the wheel positions of spaceRover. Each wheel is a named
    // child of its own so that it can turn while the body stays level.
    for (int k = 1; k <= 2; ++k) rover.add(spinning(tyre(), 14), numbered("tyre", k)).at({k * 124.0 - 186, 132});
    root.add(rover, "character").passesInput();
    root.add(skipButton(), "btnMove");
    root.add(titleScreen(Scenery::Space, {1024, 768}, "Space", spaceRover(), rocket()), "homeScreen");
    root.needs({"emotions/OuchMan4",
                "emotions/UhohLady1",
                "laugh/LaughBoy3",
                "laugh/LaughBoy7",
                "laugh/LaughEvil6",
                "other sounds/BlastSingle3",
                "Sfx/Sfx38",
                "Sfx/Sfx8",
                "Sfx/SfxComputerError22",
                "Sfx/SfxComputerError28",
                "Sfx/SfxWetHit1",
                "Sfx/SfxWindChime1",
                "vehicle/IceslatePassingBy1",
                "vocals/YeahBoy1",
                "vocals/YumLady1",
                "whistle/Whistle18",
                "xtra/Chalk",
                "xtra/Ding1",
                "xtra/Ding2",
                "xtra/Levelup1",
                "xtra/Levelup2",
                "xtra/Levelup3",
                "xtra/Levelup5",
                "xtra/Wrong3",
                "xtra/Wrong4"});
    return root.needs(
        wordsAndPraise({"Rhyme BG 20", "Complete_the_Puzzle", "Feeding_Time", "Match_the_shapes", "Join_the_dots",
                        "Tapping_Time", "Time_to_Clean", "Sort_by_color", "Zap_them", "Match_them_with_their_shadows",
                        "Sort_them_correctly", "Coloring_time", "Dress_up_time"}));
}

} // namespace wt::content::adventure
