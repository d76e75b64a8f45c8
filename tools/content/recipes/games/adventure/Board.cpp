/*
 * Builds the parts from which the adventure games' panels are assembled, from cards and cheering
 * clips to jigsaws, dots, bins and paint areas. A helper either returns a clip or adds clips to a
 * Board, whose put and show shift places to the panel's middle. Later additions lie on top, so the
 * order of the calls matters. Numbered names such as o1 and o1Target tie a thing to its goal.
 */
#include "content/recipes/games/adventure/Board.h"

#include "content/art/Jigsaw.h"

#include <utility>

namespace wt::content::adventure {
namespace {

// The 750-unit play area reaches 375 to each side of the middle, so it lies between 240 and 990
// units from the origin. The other 370 up to 1360 are the tail.
constexpr double panelLength = 1360, middleFromOrigin = 615;
constexpr Rect cardBox{-375, -374, 750, 748};
constexpr Rect subjectBox{-205, -138, 410, 276};

Shape pictureBackdrop(Scenery scenery) {
    const Path plate = Path::rectangle(pictureBox, 30);
    // Paler under water, where the pieces lie on the same blue.
    const auto haze = ColorTransform::tint(white, scenery == Scenery::Underwater ? 0.6 : 0);
    return Shape().fill(plate, white).add(backdrop(scenery, pictureBox).recolored(haze).cropped(plate));
}

void addSparkle(Movie& movie, double radius, Point at, int from) {
    movie.add(starBurst(radius)).at(at).span(from, from + 15).passesInput();
}

} // namespace

Board::Board(Side side) : middle_{side == Side::Right ? middleFromOrigin : -middleFromOrigin, height / 2} {
    movie.extent({side == Side::Right ? 0 : -panelLength, 0, panelLength, height});
}

// The delegated constructor has to run first, since show needs middle_ to be set.
Board::Board(Side side, Color rim, Color fill, std::optional<Scenery> scenery) : Board(side) {
    Shape card = Shape().box(cardBox, fill, 48);
    if (scenery)
        card.add(backdrop(*scenery, cardBox)
                     .recolored(ColorTransform::tint(fill, 0.68))
                     .cropped(Path::rectangle(cardBox, 48)));
    show(card.stroke(Path::rectangle(cardBox.grown(-4), 44), rim, 10));
}

Movie touchable(const Shape& shape, int frames) {
    Movie movie(frames);
    movie.touchArea(Path::rectangle(shape.bounds())).add(shape);
    return movie;
}

// The star radius follows the width within limits: 100 wide gives 120, 240 gives 168 and 500 gives
// 300. The stars fill frames 2 to 17, so the clip needs at least 17 frames.
Movie cheering(const Shape& shape, Gesture kind, int frames, std::string_view cue) {
    const Rect box = shape.bounds();
    Movie movie(frames);
    movie.touchArea(Path::rectangle(box));
    gesture(movie.add(shape), kind, 1, frames, std::min(box.height, 220.0));
    addSparkle(movie, std::clamp(box.width * 0.7, 120.0, 300.0), box.centre(), 2);
    if (!cue.empty()) movie.label(3, cue);
    return movie;
}

// Each thing starts 6 frames after the one before it: three of them run from 2 to 24, 8 to 30 and
// 14 to 36. Four still fit into the 44 frames, but a fifth would end at 48.
Movie chorus(const std::vector<std::pair<Shape, Point>>& things, std::string_view cue) {
    Movie movie(44);
    for (int from = 2; const auto& [shape, at] : things) {
        gesture(movie.add(shape).at(at), Gesture::Bounce, from, from + 22);
        addSparkle(movie, 150, at, std::exchange(from, from + 6));
    }
    if (!cue.empty()) movie.label(3, cue);
    return movie;
}

Shape puzzlePicture(Scenery scenery, const Shape& subject) {
    return pictureBackdrop(scenery).add(subject.fitted(subjectBox));
}

std::vector<Piece> cutPieces(const Shape& picture, int count) {
    std::vector<Piece> pieces;
    for (const Shape& cut : jigsawPieces(picture, count)) {
        const Point slot = cut.bounds().centre();
        // The tray lies diagonally across from the slot: a slot at (-100, -80) gives a tray at
        // (125, 266). There a piece up to 208 high stays clear of the picture, which ends at 162.
        pieces.push_back({cut.centred(), slot, {-slot.x * 1.25, slot.y < 0 ? 266.0 : -266.0}});
    }
    return pieces;
}

std::vector<Piece> shadowPieces(const std::vector<Shape>& things) {
    const double count = double(things.size()), pitch = 700 / count;
    // Three things give columns at about -233, 0 and 233. The tray takes column i + 2, wrapped
    // round, so thing 0 waits in the last column, 1 in the first and 2 in the middle. With fewer
    // than three things this leads back to the thing's own column.
    const auto column = [&](std::size_t i) { return (double(i % things.size()) - (count - 1) / 2) * pitch; };
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < things.size(); ++i)
        pieces.push_back(
            {things[i].fitted(Rect::around({}, pitch - 22, 250)), {column(i), -170}, {column(i + 2), 155}});
    return pieces;
}

Movie pictureEnding(Scenery scenery, const Shape& subject, Gesture kind, std::string_view cue) {
    constexpr int frames = 56;
    Movie dance(30);
    gesture(dance.add(subject.fitted(subjectBox).rimmed(white, 4)), kind, 1, 30);
    const Pose large{.scaleX = 1.6, .scaleY = 1.6};
    Movie movie(frames);
    movie.add(pictureBackdrop(scenery));
    movie.add(subject.fitted(subjectBox));
    // Starts at the size of the still subject beneath it, is 1.6 times as large from frame 10 to
    // 46 and is back by 55. Frames 1 and 56 show the plain picture, so the clip ends as it began.
    movie.add(dance)
        .span(2, frames - 1)
        .key(2, {}, Blend::Out)
        .key(10, large)
        .key(frames - 10, large)
        .key(frames - 1, {});
    addSparkle(movie, 340, {}, 4);
    if (!cue.empty()) movie.label(3, cue);
    return movie;
}

void addOutlines(Board& board, const std::vector<Piece>& pieces, Color shadow) {
    for (int k = 0; const Piece& piece : pieces) {
        // The origin is now the top-left corner, and piece.corner makes up for that: a centred
        // piece 100 by 80 with its slot at (-115, -81) goes to (-165, -121). The alpha of shadow
        // serves as the strength of the tint.
        const Shape shape = piece.shape.cornered().recolored(ColorTransform::tint(shadow.rgb, shadow.alpha));
        board.show(Movie::of(shape), piece.corner(piece.slot), numbered("o", ++k, "Target"));
    }
}

void addPieces(Board& board, const std::vector<Piece>& pieces, const std::function<Movie(const Shape&)>& look) {
    for (int k = 0; const Piece& piece : pieces)
        board.put(look(piece.shape.cornered()), numbered("o", ++k), piece.corner(piece.tray));
}

Path polygon(const std::vector<Point>& corners) {
    Path path;
    // Needs at least one corner, as front on an empty vector is undefined.
    path.moveTo(corners.front());
    for (std::size_t i = 1; i < corners.size(); ++i) path.lineTo(corners[i]);
    return path.close();
}

void addDots(Board& board, const std::vector<Point>& dots, const Shape& picture, std::string_view ending,
             std::string_view cue) {
    board.show(picture.recolored(ColorTransform::tint(night, 0.78)));
    board.show(cheering(picture, Gesture::Wiggle, 40, cue), {}, ending);
    for (int k = 1; const Point at : dots) {
        const Shape dot = Shape()
                              .circle({}, 47, white)
                              .circle({}, 40, darker(brightColor(k), 0.1))
                              .add(lettering(std::to_string(k), 54, white));
        board.put(looping(dot, Gesture::Pop, 20), numbered("btn", k++), at);
    }
}

void addBins(Board& board, const std::vector<Bin>& bins) {
    for (int c = 0; const Bin& bin : bins) {
        const int count = int(bin.places.size());
        // Frame 1 is the empty container and frame n + 1 holds n things, since thing j comes in on
        // frame j + 2 and stays.
        Movie container(count + 1);
        container.add(bin.back);
        for (int j = 0; j < count; ++j) {
            // Spreads the things over 200 units and lifts every second one by 16. Six stand at
            // about -83, -50, -17, 17, 50 and 83, a single one at 0.
            const Point spot = bin.inside + Point{(j - (count - 1) / 2.0) * 200 / count, j % 2 * -16.0};
            container.add(breathing(bin.item.scaled(0.85))).at(spot).span(j + 2, count + 1);
        }
        container.add(bin.front);
        board.show(container, bin.at, numbered("container", ++c));
    }
    // A second loop, so that the loose things lie above all the containers and not just their own.
    for (int c = 1; const Bin& bin : bins) {
        Movie item(2);
        item.touchArea(Path::rectangle(bin.item.bounds()));
        item.add(bin.item).key(2, {.scaleX = 1.15, .scaleY = 1.15});
        for (int j = 0; const Point at : bin.places) board.put(item, numbered("container", c, numbered("t", ++j)), at);
        ++c;
    }
}

Bin basket(Color color, Point at, const Shape& item, std::vector<Point> places) {
    Shape front;
    front.blob(outline("M-135-40H135L110 90H-110Z"), color, 12).box({-156, -60, 312, 36}, darker(color, 0.2), 18);
    front.circle({0, 36}, 50, cream).add(within(item, 70), {0, 36});
    return {Shape().stroke("M-125-50C-125-170 125-170 125-50", darker(color, 0.2), 14),
            front,
            at,
            {0, -75},
            item,
            std::move(places)};
}

void addSwatches(Board& board) {
    for (double x = -240; const Color color : {red, orange, yellow, green, blue, purple}) {
        Movie swatch(2);
        swatch.add(Shape().circle({}, 57, ink).circle({}, 51, white)).only(2);
        swatch.add(breathing(Shape().circle({}, 47, color).oval({-26, -32, 26, 16}, lighter(color, 0.5)), 24), "inner");
        // The name carries the colour as six hex digits with leading zeros: 0x0000FF would give
        // x0000FF.
        board.put(swatch, fmt::format("x{:06X}", color.rgb), {std::exchange(x, x + 107), -295});
    }
}

void addRegions(Movie& movie, const std::vector<Path>& regions, Point at) {
    for (int k = 0; const Path& region : regions) {
        // Fill and line are separate clips, so a colour given to obj1 leaves its line alone. Where
        // areas overlap, the later one covers the earlier.
        movie.add(Movie::of(Shape().fill(region, white)), numbered("obj", ++k)).at(at);
        movie.add(Shape().stroke(region, ink, 7)).at(at).passesInput();
    }
}

Movie traveller(const Rect& box, const Art& first, const Art& second, const Shape& figure, Point at) {
    constexpr int frames = 44;
    Movie movie(frames);
    movie.extent(box);
    movie.add(first).at(at).only(1);
    movie.add(second).at(at).only(2);
    const Placed leaping = movie.add(figure).at(at).span(3, frames);
    gesture(gesture(leaping, Gesture::Bounce, 3, 23, 420), Gesture::Bounce, 23, frames, 300);
    for (const int from : {6, 24}) addSparkle(movie, 190, at - Point{0, 90}, from);
    return movie;
}

Movie skipButton() { return Movie::of(roundButton(Sign::Skip, orange).cornered()); }

Movie titleScreen(Scenery scenery, Point size, std::string_view title, const Shape& left, const Shape& right) {
    const Point middle = size * 0.5;
    Movie movie;
    movie.add(backdrop(scenery, {0, 0, size.x, size.y}));
    movie.add(rainbowLettering(title, 100)).at(middle + Point{0, -135});
    movie.add(bobbing(within(left, 270))).at(middle + Point{-300, 75});
    movie.add(bobbing(within(right, 270), 52)).at(middle + Point{300, 75});
    movie.add(breathing(roundButton(Sign::Play, green).scaled(1.8), 30)).at(middle + Point{0, 80});
    return movie;
}

Movie tile(const Shape& drawing, Point size, Board::Side side) {
    const Rect box{0, 0, size.x, size.y};
    const Point shift{side == Board::Side::Left ? -size.x : 0, 0};
    Movie movie;
    // Cropped before it is moved, as drawings start at 0 whichever side the tile is on. On the
    // left, a 700-wide one ends up between -700 and 0.
    movie.extent(box.moved(shift)).add(drawing.cropped(Path::rectangle(box)).moved(shift));
    return movie;
}

std::vector<std::string> praiseWords() {
    // Each literal but the last ends in a space, without which two words would fuse, as in
    // Great_goingGreat_job.
    return split("Amazing Awesome Bravo Brilliant Excellent Fantastic Good_Going Good_Job Great_effort Great_going "
                 "Great_job Great_work Keep_it_up Marvelous Nice_one Nice_work Outstanding Remarkable Sensational "
                 "Spectacular Super Super_Duper Super_job Superb Terrific that's_great that's_perfect that's_the_way "
                 "very_good way_to_go well_done wonderful You_Rock",
                 " ");
}

std::vector<std::string> wordsAndPraise(std::vector<std::string> words) {
    // Appended before the loop, so that the praise words get the folder too. Callers pass bare
    // names, as a folder already there would be doubled.
    std::ranges::copy(praiseWords(), std::back_inserter(words));
    for (std::string& word : words) word.insert(0, "zz_Games/");
    return words;
}

} // namespace wt::content::adventure
