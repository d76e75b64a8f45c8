// A template for each mini-game of the rides.

#include "content/art/Characters.h"
#include "content/art/Jigsaw.h"
#include "content/recipes/activities/DragBoard.h"
#include "content/recipes/activities/JigsawBoard.h"
#include "content/recipes/games/rides/RideTemplate.h"

namespace wt::content::rides {
namespace {

using namespace palette;

/// The card that stands beside the vehicle.
constexpr Rect easel{885, 110, 630, 560};

Shape card(const Rect& box, Color fill = cream) { return content::panel(box, white, fill); }

// The touch area goes on the outer clip and follows the picture's bounds, but the picture itself
// is not added. Callers put their own art inside, on as many frames as they asked for.
Movie touchable(const Shape& picture, int frames = 1) {
    return Movie(frames).touchArea(Path::rectangle(picture.bounds(), 30));
}

// The moving picture lets input through, so a press lands on the outer clip, whose touch area does
// not breathe with the art.
Movie breathingPiece(const Shape& picture) {
    Movie piece = touchable(picture);
    piece.add(breathing(picture)).passesInput();
    return piece;
}

/// Around the figure's rim, clockwise from the top, and far enough apart for a finger.
std::vector<Point> dotsAround(const Shape& centred) {
    constexpr int sectors = 48;
    constexpr double apart = 150;
    std::array<Point, sectors> farthest{};
    // Keeps the point farthest from the origin in its sector, so the figure has to be centred
    // there. The angle is turned so that straight up is sector 0 and straight right sector 12.
    // Straight up can also come out as 48, which the modulo folds back to 0.
    const auto consider = [&](Point point) {
        Point& known =
            farthest[int((std::atan2(-point.x, point.y) / (2 * std::numbers::pi) + 0.5) * sectors) % sectors];
        if (distance({}, point) > distance({}, known)) known = point;
    };
    for (const Mark& mark : centred.drawing().marks()) {
        const auto& points = mark.path.points();
        // Index of the next unread point. A segment starts at the point before it, where the last
        // one ended.
        std::size_t next = 0;
        for (const Path::Verb verb : mark.path.verbs()) {
            if (verb == Path::Verb::Move) ++next;
            // A Move has just taken its point as a start and a Close brings none, so neither
            // leaves a segment to sample.
            if (verb == Path::Verb::Move || verb == Path::Verb::Close) continue;
            const std::size_t count = verb == Path::Verb::Curve ? 4 : 2;
            // The step is a power of two, so t reaches exactly 1 and both ends of a segment are
            // among its 33 samples.
            for (double t = 0; t <= 1; t += 1.0 / 32) {
                std::vector<Point> blend(&points[next - 1], &points[next - 1] + count);
                // Blends neighbours round by round (de Casteljau) until the first entry is the
                // point on the curve at t. A line needs one round, a curve with four points three.
                for (std::size_t n = count; --n > 0;)
                    for (std::size_t i = 0; i < n; ++i) blend[i] = blend[i] * (1 - t) + blend[i + 1] * t;
                consider(blend.front());
            }
            next += count - 1;
        }
    }
    std::vector<Point> dots;
    // A sector that still holds the origin got no point and is skipped. The distance is checked
    // against every dot kept so far, not just the last, so the end of the ring cannot crowd its
    // start.
    for (const Point point : farthest)
        if (point != Point{} && std::ranges::all_of(dots, [&](Point dot) { return distance(dot, point) >= apart; }))
            dots.push_back(point);
    return dots;
}

} // namespace

// The burst lies above whatever the panel already holds, so call this last. It passes input on to
// the pieces beneath it.
Movie withStars(Movie panel, Point at) {
    panel.add(starBurst(170), "stars").at(at).passesInput();
    return panel;
}

void addShelf(Movie& panel, Color fill) { panel.add(card(shelf, fill)); }

void addFinished(Movie& panel, const Shape& picture, Point at, Color ground) {
    Movie finished(48);
    // Drawn first and a little larger than the picture, so the art underneath is covered to its
    // edge.
    finished.add(Shape().box(picture.bounds().grown(2), ground));
    // Both gestures act on the same placed picture: it pops in over frames 1 to 18, then wiggles
    // from 22 to 46.
    gesture(gesture(finished.add(picture), Gesture::Pop, 1, 18), Gesture::Wiggle, 22, 46);
    panel.add(finished, "og").at(at).hidden().passesInput();
}

// Cuts one picture into four and uses it as pale targets in the frame and as loose pieces beside
// it, with a hidden whole on top. A piece finds its target by the shared prefix and number, so
// both loops have to walk the pieces in the same order.
Movie jigsaw(Movie panel, std::string_view letter, const Shape& subject, Scenery scenery) {
    constexpr Point middle{1070, 322};
    constexpr Rect frame = Rect::around({}, 360, 360);
    // The loose pieces wait 325 units to either side of the middle, outside the frame, which
    // reaches only 180.
    constexpr Point waiting[] = {{1395, 425}, {745, 215}, {1395, 215}, {745, 425}};
    const Shape picture = puzzlePicture(frame, scenery, subject);
    const auto pieces = jigsawPieces(picture, 4);
    const std::string prefix = fmt::format("_drag_{}", letter);
    // The legs go in before the card, which hides their tops: they start 200 below the middle and
    // the card reaches down to 234.
    panel.add(Shape().box({-130, 200, 28, 130}, brown, 8).box({240, 200, 28, 130}, brown, 8)).at(middle);
    panel.add(card(Rect::around({0, 4}, 920, 460)).box(frame.grown(8), lighter(purple, 0.3), 33)).at(middle);
    for (int n = 1; const Shape& piece : pieces) {
        // Centring moves a piece's origin to its own middle, so its place in the picture has to be
        // added back below from the centre of its bounds.
        const Shape faint = piece.centred().recolored(ColorTransform::tint(lighter(purple, 0.7), 0.75));
        panel.add(Movie::of(faint), numbered("target" + prefix, n++)).at(middle + piece.bounds().centre());
    }
    for (int n = 0; n < 4; ++n) panel.add(Movie::of(pieces[n].centred()), numbered(prefix, n + 1)).at(waiting[n]);

    Movie finished(48);
    // The scenery gets a tiny clear circle as its subject. The real subject is then added as a
    // part of its own and can bounce while the scenery stands still.
    finished.add(puzzlePicture(frame, scenery, Shape().circle({}, 1, {0, 0})));
    gesture(finished.add(subject.fitted(frame.grown(-frame.height / 14))), Gesture::Bounce, 2, 30, 140);
    panel.add(finished, "og").at(middle).hidden();
    return withStars(panel);
}

std::vector<Piece> shadowsOf(const std::vector<Shape>& figures) {
    const int count = int(figures.size());
    std::vector<Piece> pieces;
    for (int i = 0; const Shape& each : figures) {
        const Shape picture = inSquare(each, count > 3 ? 165 : 196);
        // The shadow is made from the fitted picture, so both have the same size and outline. The
        // row shares 860 of the shelf's 910 units: four figures stand 215 apart.
        pieces.push_back({picture, picture.silhouette(lighter(ink, 0.35)),
                          shelf.centre() + gridCell(i++, count, 1, {860.0 / count, 0})});
    }
    return pieces;
}

void addPieces(Movie& panel, std::string_view letter, const std::vector<Piece>& pieces, bool alive) {
    const int count = int(pieces.size());
    const std::string prefix = fmt::format("_drag_{}", letter);
    // The targets all go in before the first piece, so no shadow can cover a piece.
    for (int n = 1; const Piece& piece : pieces)
        panel.add(Movie::of(piece.place), numbered("target" + prefix, n++)).at(piece.at);
    for (int n = 1; const Piece& piece : pieces) {
        Movie clip = touchable(piece.picture, alive ? 36 : 1);
        const Placed picture = clip.add(piece.picture);
        if (alive) gesture(picture, Gesture::Wiggle, 1, 28);
        // Taking n, which starts at 1, modulo the count shifts the row by one place: four pieces
        // wait in slots 1, 2, 3 and 0, so none is in the slot of its target. A single piece has
        // just slot 0. This has to be worked out before n is raised below.
        const Point waits = Point{1215, 565} + gridCell(n % count, count, 1, {count > 3 ? 172.0 : 212.0, 0});
        panel.add(clip, numbered(prefix, n++)).at(waits);
    }
}

Movie dotToDot(Movie panel, const Shape& subject) {
    const Shape picture = inSquare(subject, 430);
    panel.add(card(easel, lighter(sky, 0.6)));
    panel.add(picture.recolored(ColorTransform::tint(white, 0.62))).at(easel.centre());
    // Goes in before the dots, so they stay above it. Its ground has the colour of the card and
    // blots out the pale picture.
    addFinished(panel, picture, easel.centre(), lighter(sky, 0.6));
    for (int n = 1; const Point place : dotsAround(picture)) {
        // A dot is 98 units across and the centres are at least 150 apart, which leaves 52 or more
        // between two dots.
        const Shape dot = Shape()
                              .circle({}, 49, white)
                              .circle({}, 42, darker(brightColor(n + 2), 0.1))
                              .add(lettering(std::to_string(n), 54, white));
        panel.add(looping(dot, Gesture::Pop, 22), numbered("btn", n++)).at(easel.centre() + place);
    }
    return withStars(panel);
}

Movie moles(Movie panel, const Shape& mole) {
    constexpr int frames = 60;
    // With its foot on the origin the mole grows out of the hole when its height is scaled,
    // instead of swelling from its middle.
    const Shape standing = onItsFoot(inSquare(mole, 200));
    const Pose hidden{.scaleX = 0.3, .scaleY = 0};
    Movie popping = touchable(standing, frames), found(24);
    // Up by frame 8 with a slight overshoot, settled at 12, still until 52 and flat again at 60.
    popping.add(standing)
        .key(1, hidden, Blend::Out)
        .key(8, {.scaleY = 1.1})
        .key(12, {})
        .key(frames - 8, {}, Blend::In)
        .key(frames, hidden);
    gesture(found.add(standing.scaled(0.8).add(smilingStar(80), {70, -170})), Gesture::Bounce, 1, 24);
    // Stops on the last frame, so the bounce runs once and the mole with its star stays in view.
    found.stopAt(24);
    // Hole, mole and found mole go in together, hole by hole, and the two moles share a number.
    // The found one starts hidden and lets input through to the mole below.
    for (int n = 1; const Point hole : {Point{760, 500}, {1210, 490}, {1010, 650}, {1400, 630}}) {
        panel
            .add(
                Shape().oval(Rect::around({}, 240, 76), brown).oval(Rect::around({0, -4}, 196, 48), darker(brown, 0.7)))
            .at(hole);
        panel.add(popping, numbered("mole", n)).at(hole);
        panel.add(found, numbered("whackmole", n++)).at(hole).hidden().passesInput();
    }
    return panel;
}

// One frame for each stage: the earlier ones sway and the last one pops. The list must not be
// empty. The touch area comes from the first stage and stays the same for the later ones, so a
// much larger stage would reach beyond it.
Movie tapStages(const std::vector<Shape>& stages) {
    const int count = int(stages.size());
    Movie clip = touchable(stages.front(), count);
    for (int frame = 1; frame < count; ++frame) clip.add(looping(stages[frame - 1], Gesture::Sway, 30)).only(frame);
    clip.add(looping(stages.back(), Gesture::Pop, 30)).only(count);
    return clip.stopAt(1);
}

// The egg is drawn 100 units high with its foot on the origin and then scaled, so a height of 250
// gives a factor of 2.5. It makes five stages: whole, three with cracks and the hatched one.
Movie hatchingEgg(double height, const Shape& hatched) {
    const Path shell = outline("M0-100C24-100 39-62 39-38C39-14 22 0 0 0S-39-14-39-38C-39-62-24-100 0-100Z");
    Shape egg = Shape().fill(shell, cream).stroke(shell, darker(sand, 0.2), 1.5);
    egg.circle({-12, -72}, 5, sand).circle({16, -24}, 7, sand).circle({-18, -22}, 4, sand);
    std::vector stages{egg.scaled(height / 100)};
    // Each stroke is added to the egg itself, so the cracks pile up from stage to stage. Each
    // starts where the one before it ended and together they run across the shell.
    for (const char* crack : {"M-37-50L-26-42L-16-56", "M-16-56L-4-42L8-56", "M8-56L20-42L37-52"})
        stages.push_back(egg.stroke(crack, brown, 2).scaled(height / 100));
    const Shape half = Shape()
                           .fill("M-39-38L-26-26L-14-38L0-26L14-38L26-26L39-38C39-14 22 0 0 0S-39-14-39-38Z", cream)
                           .rimmed(darker(sand, 0.2), 0.7);
    // The hatched figure fills a square from 100 to 16 above the foot. The half shell, whose rim
    // is at 38, is added after it and hides its lower part.
    stages.push_back(inSquare(hatched, 84).moved({0, -58}).add(half).scaled(height / 100));
    return tapStages(stages);
}

// Fills five slots on the shelf: the right pictures take 0, 3 and 2, the wrong ones 1 and 4. That
// allows at most three right pictures and needs two wrong ones. A right picture has the same name
// on the shelf and in the basket, and that ties the two together.
Movie rightOrWrong(Movie panel, const std::vector<NamedPicture>& right, const std::vector<Shape>& wrong) {
    const Basket basket{.width = 370};
    const auto place = [](int slot) { return shelf.centre() + gridCell(slot, 5, 1, {174, 0}); };
    addShelf(panel);
    Movie container;
    container.add(basket.back());
    for (int i = 0; const auto& [word, picture] : right) {
        const std::string name = fmt::format("right_{}_{}", i + 1, word);
        panel.add(breathingPiece(inSquare(picture, 156)), name).at(place(std::array{0, 3, 2}[i]));
        container.add(Movie::of(inSquare(picture, 125)), name).at(basket.placeOf(i++, 3, 125));
    }
    // The front goes in after the pictures, so they sit inside the basket.
    container.add(basket.front());
    for (int i = 0; i < 2; ++i)
        panel.add(breathingPiece(inSquare(wrong[i], 156)), numbered("wrong_", i + 1)).at(place(1 + 3 * i));
    panel.add(container, "container").at({980, 380});
    return withStars(panel, {1165, 520});
}

Movie feeding(Movie panel, const Shape& animal, const Shape& food) {
    const Shape eater = inSquare(animal, 400), bite = inSquare(food, 130);
    Movie eating = touchable(eater, 26), morsel = touchable(bite, 3);
    eating.add(breathing(eater)).only(1);
    const Placed chewing = eating.add(eater).span(2, 26);
    // Four chews, at rest on frames 2, 8, 14 and 20 and pressed down and wider three frames after
    // each.
    for (int frame = 2; frame < 26; frame += 6)
        chewing.key(frame, {}).key(frame + 3, {.y = 10, .scaleX = 1.05, .scaleY = 0.94});
    // Frame 1 is the waiting food, 2 a star and 3 the food at 1.2 times its size. The clip stops
    // on 1 until it is told otherwise.
    morsel.add(swaying(bite)).only(1);
    morsel.add(smilingStar(90)).only(2);
    morsel.add(bite).scale(1.2).only(3);
    panel.add(eating.stopAt(1), "animal").at({1300, 460});
    constexpr Point plates[] = {{725, 230}, {925, 230}, {825, 405}};
    // The plates have a loop of their own ahead of the food, so no plate can cover a morsel.
    for (const Point plate : plates) panel.add(Shape().circle({}, 92, white).circle({}, 78, cream)).at(plate);
    morsel.stopAt(1);
    for (int n = 1; const Point plate : plates) panel.add(morsel, numbered("food", n++)).at(plate);
    return panel;
}

Movie pairs(Movie panel, const std::vector<NamedPicture>& faces) {
    constexpr Rect box = Rect::around({}, 196, 250);
    // Both rows of three hold each face once, in a different order, so partners are never in the
    // same column. The row also decides the name: the second card of a pair gets the ending "_2".
    // At least three faces are needed.
    for (int cell = 0; const int face : {0, 1, 2, 2, 0, 1}) {
        const Shape picture = inSquare(faces[face].picture, 150);
        Movie clip(3);
        clip.add(card(box, purple).add(lettering("L", 150, white))).only(1);
        // The parameter `panel` hides the function of that name, hence the qualified call.
        clip.add(content::panel(box, blue).add(picture)).only(2);
        clip.add(content::panel(box, green)).only(3);
        clip.add(swaying(picture, 30)).only(3);
        panel.add(clip.stopAt(1), "tap_" + faces[face].word + (cell < 3 ? "" : "_2"))
            .at(easel.centre() + gridCell(cell, 3, 2, {214, 272}));
        ++cell;
    }
    return withStars(panel);
}

Movie colouring(Movie panel, const ColouringPage& page) {
    // The regions keep the coordinates of the page. This shift brings the middle of the whole
    // coloured picture to the middle of the easel.
    const Point origin = easel.centre() - colouredIn(page).bounds().centre();
    panel.add(card(easel, lighter(sky, 0.6)));
    for (int n = 1; const auto& region : page.regions) {
        // A dark, slightly larger copy behind the region makes its outline. It passes input, so
        // only the region itself answers.
        panel.add(region.shape.silhouette(ink).rimmed(ink, 6)).at(origin).passesInput();
        panel.add(Movie::of(region.shape.centred()), numbered("color", n++))
            .at(origin + region.shape.bounds().centre());
    }
    // The details lie above the regions and must let input through, or they would block the parts
    // they cross.
    panel.add(page.details).at(origin).passesInput();
    for (int i = 0; const Color color : {red, orange, yellow, green, blue, purple}) {
        const Shape pot = Shape().circle({}, 56, white).circle({}, 48, color);
        Movie swatch(2);
        swatch.add(pot).only(1);
        swatch.add(pot.rimmed(ink, 6).add(sign(Sign::Tick))).only(2);
        // The name carries the colour as six hex digits: 0x74CDFA would give "pallette_74CDFA".
        panel.add(swatch.stopAt(1), fmt::format("pallette_{:06X}", color.rgb))
            .at(Point{745, 310} + gridCell(i++, 2, 3, {128, 128}));
    }
    return withStars(panel);
}

Movie sorting(Movie panel, Shape (*thing)(Color)) {
    const std::pair<std::string, Color> kinds[] = {{"containerRed", red}, {"containerBlue", blue}};
    // Even items are red and odd ones blue, and the name ends in that of their basket. Basket k
    // holds items k and k + 2, so its pictures get the same names as the loose ones on the shelf.
    const auto nameOf = [&](int i) { return numbered("drag", i + 1, "_" + kinds[i % 2].first); };
    addShelf(panel);
    for (int k = 0; k < 2; ++k) {
        const Basket basket{.width = 290, .color = kinds[k].second};
        // Moves the basket's middle to the origin of its container, so the container can be placed
        // by its centre.
        const Point corner = basket.middle() * -1;
        Movie container;
        container.add(basket.back()).at(corner);
        for (int i = 0; i < 2; ++i)
            container.add(Movie::of(inSquare(thing(kinds[k].second), 130).rimmed(white, 3)), nameOf(2 * i + k))
                .at(corner + basket.placeOf(i, 2, 130));
        container.add(basket.front()).at(corner);
        panel.add(container, kinds[k].first).at({1060.0 + 315 * k, 555});
    }
    // The slots 1, 0, 2, 3 give the colours blue, red, red, blue from slot 0 on, so they do not
    // simply alternate.
    for (int i = 0; i < 4; ++i)
        panel.add(breathingPiece(inSquare(thing(kinds[i % 2].second), 170)), nameOf(i))
            .at(shelf.centre() + gridCell(std::array{1, 0, 2, 3}[i], 4, 1, {215, 0}))
            .rotation(i % 2 ? 14 : -14);
    return withStars(panel);
}

Movie brushing(Movie panel, const Shape& subject) {
    constexpr Point middle{1220, 400};
    panel.add(breathing(inSquare(subject, 540))).at(middle);
    Shape mud;
    mud.circle({}, 40, darker(brown, 0.3))
        .circle({32, 18}, 26, darker(brown, 0.3))
        .circle({-30, 22}, 22, darker(brown, 0.3));
    mud.circle({-44, -30}, 10, darker(brown, 0.3)).circle({48, -28}, 8, darker(brown, 0.3));
    for (int n = 1; const Point spot : {Point{-35, -20}, {10, 85}, {125, 100}})
        panel.add(Movie::of(mud), numbered("dirt", n++)).at(middle + spot);

    const Shape sponge = figure("sponge", 200);
    // Eight bubbles in a ring of radius 100, one every 45 degrees, with radii of 22, 30 and 38 in
    // turn. The sponge is added over them on frame 2.
    Shape foam;
    for (int i = 0; i < 8; ++i)
        foam.circle(Matrix::placing({}, 1, 1, 45 * i).apply(Point{100, 0}), 22 + i % 3 * 8, white.withAlpha(0.85));
    Movie brush = touchable(sponge, 2);
    brush.add(looping(sponge, Gesture::Wiggle, 48)).only(1);
    brush.add(foam.add(sponge)).only(2);
    panel.add(brush.stopAt(1), "brush").at({770, 330});
    return withStars(panel);
}

} // namespace wt::content::rides
