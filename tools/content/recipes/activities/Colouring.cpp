/*
 * Builds the painting activities: pages painted from pots, a picture hidden under tiles, and
 * crayons slid over pictures. Colours are passed on as names: a pot is named after its colour, and
 * a part to be matched holds an empty child with the name of its pot. The crayons likewise share
 * their names with frame labels in the pictures. Order of adding matters throughout, since lines
 * and dots lie over the parts and must let taps through to them.
 */
#include "content/recipes/activities/TapBoards.h"

namespace wt::content {
namespace {

using namespace palette;

constexpr Point pageAt{-120, 0};
constexpr Rect paper = Rect::around({}, 720, 550);

// Six hex digits with leading zeros, so 0x00FF08 gives "x00FF08". Pots and parts must both get
// their names here, or they would not match.
std::string swatchName(Color color) { return fmt::format("x{:06X}", color.rgb); }

/// Two columns of paint pots. Gives the place of each, in the order of `brightColor`.
std::vector<Point> addSwatches(const TapBoard& board) {
    std::vector<Point> places;
    for (int i = 0; i < 6; ++i) {
        const Shape pot = Shape().circle({}, 58, white).circle({}, 50, brightColor(i));
        Movie swatch(2);
        // The dark disc reaches 9 beyond the pot, so on frame 2 it shows as a ring, together with
        // the tick. Frame 1, where the pot stops, is the plain state.
        swatch.add(Shape().circle({}, 67, ink)).only(2);
        swatch.add(pot);
        swatch.add(sign(Sign::Tick)).only(2);
        // `emplace_back` returns the new element, so the pot stands exactly at the place that is
        // handed back.
        board.put(swatch.stopAt(1), places.emplace_back(gridCell(i, 2, 3, {128, 150}) + Point{380, 0}),
                  swatchName(brightColor(i)));
    }
    return places;
}

/// With its origin at its top-left corner, from which the star finds its middle.
void addRegion(const TapBoard& board, const Shape& shape, int number, std::string_view wantedSwatch = {}) {
    // `cornered` moves the drawing to the origin and the placement at its old corner moves it
    // back, so it stays where the page has it.
    Movie region = Movie::of(shape.cornered());
    if (!wantedSwatch.empty()) region.add(Movie(), wantedSwatch);
    board.put(region, shape.bounds().topLeft(), numbered("color_", number));
}

/// Painted tiles fall away from the picture that they hide.
Movie hiddenPictureArea(const char* name) {
    Movie area = playArea(), real(40);
    const TapBoard board{area}, sheet{area, pageAt};
    sheet.put(panel(paper, orange, lighter(sky, 0.4)).add(figure(name, 470)), {});
    Shape seams;
    for (int i = 0; i < 6; ++i) {
        // Three by two tiles of 224 by 252 cover 672 by 504 of the 720 by 550 paper, leaving a rim
        // of about 24 all round.
        const Rect tile = Rect::around(gridCell(i, 3, 2, {224, 252}), 224, 252);
        addRegion(sheet, Shape().box(tile, white), i + 1);
        // The seams are gathered and added after the last tile, as a tile would otherwise cover
        // its neighbour's lines. They let taps through to the tiles.
        seams.stroke(Path::rectangle(tile), orange, 7);
    }
    sheet.put(Movie::of(seams), {}, "borderColoring").passesInput();
    // The finished picture brings its own paper, which hides the tiles and seams beneath it.
    real.add(panel(paper, orange, lighter(sky, 0.4)));
    gesture(real.add(figure(name, 470)), Gesture::Bob, 2, 36, 300);
    sheet.put(real, {}, "real");
    area.add(Movie(), "removecolor");
    addSwatches(board);
    // The middle tile of the upper row: rows are 252 apart, so its centre is 126 above the middle
    // of the page.
    markHandPath(area, pageAt + Point{0, -126});
    return area;
}

/// Its origin is its tip.
Shape crayon(Color color) {
    // The outline has its tip at x -30, and the last shift by 30 brings it to the origin.
    return Shape()
        .blob(outline("M-30 0L30-30H200V30H30Z"), white, 12)
        .blob(outline("M-30 0L30-30H200V30H30Z"), color, 6)
        .box({60, -36, 110, 72}, lighter(color, 0.45))
        .moved({30, 0});
}

} // namespace

Shape linesOf(const Shape& region) {
    Shape lines;
    // Only the paths are taken over, so the result has outlines but no fill.
    for (const Mark& mark : region.drawing().marks()) lines.stroke(mark.path, ink, 7);
    return lines;
}

Shape colouredIn(const ColouringPage& page) {
    Shape picture;
    for (const auto& region : page.regions) picture.add(region.shape).add(linesOf(region.shape));
    return picture.add(page.details);
}

// Returns, for each part in page order, the place of the pot with its colour. The parts are
// numbered from 1 in the same order, both on the sheet and in the finished picture.
std::vector<Point> addColouringPage(const TapBoard& board, const ColouringPage& page, bool matching) {
    const TapBoard sheet{board.area, board.centre + pageAt};
    const std::vector<Point> pots = addSwatches(board);
    sheet.put(panel(paper, purple), {});
    std::vector<Point> wanted;
    Shape overlay = page.details;
    Movie inner, real(20);
    for (int n = 1; const auto& region : page.regions) {
        // An empty name means that any colour will do. The temporary string lives until the call
        // ends, which is long enough for the view.
        addRegion(sheet, region.shape, n, matching ? swatchName(region.color) : "");
        sheet.put(linesOf(region.shape), {}).passesInput();
        inner.add(Movie::of(region.shape), numbered("color_", n++));
        inner.add(linesOf(region.shape));
        if (matching) overlay.circle(region.clue, 25, region.color);
        // The index in `rainbow` serves as the index of the pot, so a part's colour must be one of
        // the six that have pots.
        wanted.push_back(pots[std::ranges::find(rainbow, region.color) - rainbow.begin()]);
    }
    // Details and dots come after all parts so that no part hides them.
    sheet.put(Movie::of(overlay), {}, "borderColoring").passesInput();
    inner.add(page.details);
    real.add(panel(paper, purple));
    gesture(real.add(inner, "realInner"), Gesture::Bob, 1, 20, 300);
    sheet.put(real, {}, "real");
    if (matching) board.put(Movie(), {}, "noColor");
    return wanted;
}

Point addCrayons(const TapBoard& board, const std::vector<Shape>& pictures) {
    board.put(panel(paper, green), pageAt);
    for (int i = 0; i < int(pictures.size()); ++i) {
        const Shape picture = inSquare(pictures[i], 215);
        // Frame 1 is the pale, unpainted picture, and each crayon adds one frame. A frame's label
        // equals the name of its crayon, so both must be made from the same word in the same way.
        Movie target(1 + crayonColors.size());
        target.add(picture.recolored(ColorTransform::tint(white, 0.88)).rimmed(ink, 4)).only(1);
        for (int frame = 2; const auto& [word, color] : crayonColors) {
            target.add(picture.recolored(ColorTransform::tint(color, 0.7)).rimmed(ink, 4)).only(frame);
            target.label(frame++, std::string(word) + "_obj");
        }
        board.put(target, pageAt + gridCell(i, 2, 2, {330, 250}), numbered("target", i + 1));
    }
    // Tips stand 140 apart, the second at height 0: the first three are at -140, 0 and 140.
    const auto tipOf = [](int i) { return Point{262, 140.0 * (i - 1)}; };
    for (int i = 0; const auto& [word, color] : crayonColors) {
        // The touch area is 124 high, less than the 140 between crayons, so neighbours do not
        // overlap.
        Movie stick = Movie::of(crayon(color)).touchArea(Path::rectangle({0, -62, 236, 124}));
        // An invisible square of 20 at the origin marks the tip.
        stick.add(Movie().extent(Rect::around({}, 20, 20)), "_end");
        board.put(stick, tipOf(i++), std::string(word) + "_obj");
    }
    board.put(Movie(), {}, "real");
    // The hand takes the first crayon by its body, 120 behind the tip.
    return tipOf(0) + Point{120, 0};
}

Activities colouringActivities() {
    Activities activities;
    const auto add = [&](const char* name, int number, const char* instruction, std::function<Shape()> icon,
                         std::function<Movie()> mainAct) -> Activity& {
        // The returned reference holds only until the next activity is added, because the vector
        // may move its elements. Use it at once, as the crayon box does for `dragHand`.
        return activities.emplace_back(Activity{.name = name,
                                                .className = "Colouring_Act",
                                                .number = number,
                                                .category = Category::Colouring,
                                                .scenery = Scenery::Room,
                                                .instruction = instruction,
                                                .icon = std::move(icon),
                                                .mainAct = std::move(mainAct)});
    };

    struct Row {
        const char *name, *page;
        bool matching;
    };
    for (const Row& row : {Row{"paintTheFish", "fish", false}, Row{"paintTheFlower", "flower", false},
                           Row{"matchTheHouse", "house", true}}) {
        const ColouringPage page = colouringPage(row.page);
        const auto mainAct = [page, row] {
            Movie area = playArea();
            // The hand points at the pot for the first part, so a page needs at least one.
            markHandPath(area, addColouringPage({area}, page, row.matching).front());
            return area;
        };
        add(
            row.name, int(page.regions.size()),
            row.matching ? "Paint each part like its dot!" : "Pick a color, and tap the picture!",
            [page] {
                return colouredIn(page).add(figure("paintbrush", 300), {280, 60});
            },
            mainAct);
    }

    add(
        "whoIsHiding", 6, "Paint the squares to see who is hiding!",
        [] {
            return figure("fox", 200).box({0, -100, 100, 100}, purple).box({-100, 0, 100, 100}, yellow);
        },
        [] { return hiddenPictureArea("fox"); });

    const auto crayons = [] {
        Movie area = playArea();
        const Point from = addCrayons({area}, {figure("butterfly", 100), figure("turtle", 100),
                                               figure("automobile", 100), figure("teddy-bear", 100)});
        // Goes to the picture at the upper right: cells are 330 by 250, so its centre is 165 right
        // of and 125 above the page's middle.
        markHandPath(area, from, pageAt + Point{165, -125});
        return area;
    };
    add(
        "crayonBox", 0, "Slide a crayon over every picture!",
        [] {
            return figureGroup({"butterfly", "crayon"});
        },
        crayons)
        .dragHand = true;
    return activities;
}

} // namespace wt::content
