/*
 * Builds a colouring book with three screens, which are the three frames of the root movie: a
 * title, a chooser with thumbnails, and the page to colour beside a palette. art() walks through
 * the table of pages once and makes from each line drawing a thumbnail, a picture in separate
 * regions, a finished picture and a caption. These share the number of their row, which is how the
 * screens stay matched.
 */
#include "content/recipes/games/christmas/ChristmasTemplate.h"
#include "content/recipes/games/christmas/pictures/LineDrawings.h"

namespace wt::content::christmas {
namespace {

using namespace palette;

// The three strings serve different lookups: `drawing` goes to lineDrawing(), `word` to
// pictureWord(), and `caption` is the text that is shown. `word` is a key, so its spelling has to
// match what pictureWord() is given elsewhere.
struct BookPage {
    const char *drawing, *word, *caption;
};

constexpr BookPage bookPages[] = {
    {"sleigh", "sleigh", "Sleigh"},
    {"ball", "chirstmas ball", "Christmas ball"},
    {"gift", "gift", "Gift"},
    {"gingerbread", "gingerbread", "Gingerbread"},
    {"tree", "christmastree", "Christmas tree"},
    {"stocking", "stocking", "Stocking"},
    {"hat", "santahat", "Santa's hat"},
    {"snowman", "snowman", "Snowman"},
    {"sack", "santa bag", "Santa's bag"},
    {"bell", "bell", "Bell"},
    {"candle", "candle", "Candle"},
    {"candyCane", "candycane", "Candy cane"},
    {"glove", "glove", "Glove"},
    {"santa", "santa claus", "Santa Claus"},
    {"lantern", "lantern", "Lantern"},
    {"pudding", "pudding", "Pudding"},
    {"cake", "cake", "Cake"},
    {"reindeer", "reindeer", "Reindeer"},
    {"coat", "santa coat", "Santa's coat"},
    {"angel", "angel", "Angel"},
};

constexpr int homeFrame = 1, chooserFrame = 2, pictureFrame = 3;
constexpr Rect pageBox = Rect::around({}, 600, 600);

/// A white rim around the whole, which sets it off from any background.
Shape mountOf(const ColouringPage& page) {
    Shape mount;
    // Each path is stroked 35 wide, so 17.5 units stick out around the drawing once the regions
    // are laid on top.
    for (const auto& region : page.regions)
        for (const Mark& mark : region.shape.drawing().marks()) mount.stroke(mark.path, white, 35);
    return mount;
}

Movie pictureToColour(const ColouringPage& page) {
    Movie colorItem;
    colorItem.add(mountOf(page));
    for (int n = 1; const auto& region : page.regions) {
        // Every region is a clip of its own, "o1", "o2" and so on, so that it can be coloured
        // alone. Its lines follow at once and let taps through; otherwise a finger on a line would
        // miss the region under it.
        colorItem.add(Movie::of(region.shape), numbered("o", n++));
        colorItem.add(linesOf(region.shape)).passesInput();
    }
    colorItem.add(page.details).passesInput();

    Movie picture(64);
    picture.extent(pageBox);
    picture.add(starBurst(420, 26)).span(38, 63);
    // It only hops and shakes: turning so many large shapes would be slow to draw.
    const Placed dancing = picture.add(colorItem, "colorItem");
    // The picture is up on frame 15, down on 22 and up again on 29. The shake starts on 36, after
    // the second hop, with the star burst two frames behind it.
    for (const int frame : {8, 22}) dancing.key(frame, {}, Blend::Out).key(frame + 7, {.y = -40}, Blend::In);
    gesture(dancing, Gesture::Shake, 36, 62, 400);
    return picture.stopAt(1);
}

Movie finishedPicture(const ColouringPage& page) {
    Movie picture;
    picture.extent(pageBox).add(bobbing(mountOf(page).add(colouredIn(page))));
    return picture;
}

Movie thumbnail(const ColouringPage& page, Color rim) {
    Movie card = Movie::of(panel(Rect::around({}, 280, 280), rim, lighter(rim, 0.82)));
    // A page of 600 shrinks to 252, which leaves a margin of 14 on each side of the card.
    card.add(colouredIn(page)).scale(0.42);
    return card;
}

Movie caption(std::string_view text) {
    const Shape words = lettering(text, 48, ink);
    // The extra 72 gives 36 on each side of the words. That is also the corner radius and half the
    // height, so the ends are round.
    return Movie::of(Shape().box(Rect::around({}, words.bounds().width + 72, 72), white, 36).add(words));
}

/// Its origin is its top-right corner.
Movie pallet() {
    constexpr Color paints[] = {red,  orange, yellow, 0x23CB00, 0x138A5E, sky,
                                blue, purple, pink,   0xFFD3B0, brown,    white};
    Movie board = Movie::of(Shape().box({-250, 0, 250, 800}, 0xDDA468).box({-240, 0, 240, 800}, 0xF7DDB4));
    for (int i = 0; const Color paint : paints) {
        Movie swatch(2);
        // The dark disc and the tick exist only on frame 2, the selected state. The disc lies
        // below the white one and shows as a ring 6 wide.
        swatch.add(Shape().circle({}, 58, ink)).only(2);
        swatch.add(Shape().circle({}, 52, white).circle({}, 46, paint));
        swatch.add(sign(Sign::Tick, ink)).only(2);
        // The name carries the paint as six hex digits, for instance "x23CB00", so two equal
        // paints would clash.
        board.add(swatch.stopAt(1), fmt::format("x{:06X}", paint.rgb))
            .at(Point{-120, 396} + gridCell(i++, 2, 6, {116, 126}));
    }
    return board;
}

Cover cover() { return {"Christmas Colouring", colouredIn(lineDrawing("reindeer")), figure("artist-palette", 300)}; }

/// Baubles drop in around the title. The game holds it on the frame before its last.
Movie home() {
    Movie home(36);
    home.add(homePicture(cover()));
    // The baubles arrive over frames 3 to 12, 9 to 18, 15 to 24 and 21 to 30, so all are in place
    // well before frame 35, where the game holds.
    for (int n = 0; n < 4; ++n)
        popIn(home.add(bauble(70, brightColor(n * 2))).at({-130.0 + 95 * n, -60}), 3 + 6 * n, 12 + 6 * n);
    return home;
}

Movie art() {
    Movie root(3);
    root.add(home(), "bg").only(homeFrame);

    root.add(Movie::of(backdrop(Scenery::Snow, cornerBox)), "bg").only(chooserFrame);
    root.add(Movie().extent(Rect::around({}, 10, 10)), "fakeClip").only(chooserFrame);

    for (int n = 1; const Scenery scenery : {Scenery::Room, Scenery::Snow, Scenery::Night, Scenery::Forest})
        root.add(Movie::of(backdrop(scenery, cornerBox)), numbered("bg", n++)).only(pictureFrame);
    for (int k = 1; const BookPage& row : bookPages) {
        const ColouringPage page = lineDrawing(row.drawing);
        // The thumbnail and the picture share a name, which works because they are never on the
        // same frame. `k` may only advance in the last use of the row, at the caption.
        root.add(thumbnail(page, brightColor(k)), numbered("game", k)).only(chooserFrame);
        root.add(pictureToColour(page), numbered("game", k)).only(pictureFrame);
        root.add(finishedPicture(page), numbered("game", k, "final")).only(pictureFrame).passesInput();
        root.add(caption(row.caption), numbered("game", k++, "Txt")).only(pictureFrame).passesInput();
        root.needs({pictureWord(row.word)});
    }
    root.add(pallet(), "pallet").only(pictureFrame);
    // The game sizes it by its first frame, to 0.02 H.
    root.add(starBurst(110).extent(Rect::around({}, 16, 16)), "stars").only(pictureFrame).passesInput();
    return root.stopAt(homeFrame).needs({"other sounds/SlowSwipe1", "other sounds/SlowSwipe2",
                                         "other sounds/SlowSwipe3", "other sounds/ToungueClickDown",
                                         "Sfx/SfxWindChime1"});
}

} // namespace

void colouringGame(Content& content) { addChristmasGame(content, "ChristmasColoring", cover, art); }

} // namespace wt::content::christmas
