/*
 * Runs a colouring game on three frames of its root: the opening, a chooser and a picture.
 * `loadSelectionScreen` shuffles the picture numbers into a scrolling strip, and that order then
 * decides which picture follows which. A tap leads through `ingm` and `turnTo` to `timerListener`,
 * which hands the picture over for colouring; once no region has its starting fill, `finish` and
 * `callNExt` lead to `gm` and the next turn. Nested scopes hold the pending work: `screen_` for a
 * stay on a frame, `turn_` for a picture, `colouring_` for its taps.
 */
#include "gameASFiles/Series.h"
#include "gameASFiles/christmas/ChristmasGame.h"
#include "gameASFiles/christmas/ChristmasGames.h"
#include "kit/Burst.h"
#include "kit/Furniture.h"
#include "kit/Paint.h"
#include "kit/ScrollController.h"

#include <numeric>

namespace wt::christmas {
namespace {

// What goes with one picture. With "23" the picture may stand on backgrounds 1 and 4 only.
struct Page {
    std::string_view word;
    std::string_view excludedBackgrounds; ///< a digit each
};

/// From `game1` on.
constexpr Page pages[] = {
    {"sleigh Zorvy", "1"},        {"chirstmas ball Zorvy", "3"}, {"gift Zorvy", "23"},      {"gingerbread Zorvy", "1"},
    {"christmastree Zorvy", "4"}, {"stocking Zorvy", "43"},      {"santahat Zorvy", "1"},   {"snowman Zorvy", "1"},
    {"santa bag Zorvy", "1"},     {"bell Zorvy", "12"},          {"candle Zorvy", "4"},     {"candycane Zorvy", "12"},
    {"glove Zorvy", "23"},        {"santa claus Zorvy", "1"},    {"lantern Zorvy", "1"},    {"pudding Zorvy", "41"},
    {"cake Zorvy", "1"},          {"reindeer Zorvy", "1"},       {"santa coat Zorvy", "1"}, {"angel Zorvy", "1"},
};

// The table's length sets how many `game` clips the art must have, so a new row needs its picture,
// its "final" and its "Txt" as well.
constexpr int noOfGames = int(std::size(pages)), noOfBgs = 4;
constexpr int chooserFrame = 2, pictureFrame = 3;
constexpr int chooserColumns = 10;
constexpr double backgroundX = -0.05;
// Doubles as the mark of a region still to be done: a swatch of this very colour would keep a
// picture from ever finishing.
constexpr Color uncoloured = 0xC4C4C4;
// Selected before the first tap on the palette, so `layOut` insists that the art has it.
constexpr const char* startSwatch = "x23CB00";

/// A chooser of twenty pictures. Each is shown and named, coloured in by tapping, and followed by the next.
class ChristmasColoring : public ChristmasGame {
public:
    explicit ChristmasColoring(Scope& scope) : ChristmasGame(scope, "ChristmasColoring") {}

private:
    bool bind() override {
        backButton_ = showAt(scope_, "btnhome", 0.12, Point{0.02, 0.02} * scope_.H());
        scope_.onTap(backButton_, [this] { fn_backClick(); });
        // Needs `backButton_` to exist already, since entering a frame sets the visibility of both
        // buttons.
        enterScreen(1);
        const Clip home = root_.need("bg");
        fillScreen(scope_, home);
        home.play();
        screen_.atFrame(home, home.frameCount(), [home] { home.prevFrame(); });
        return bool(home);
    }

    void startPlay() override { loadSelectionScreen(); }

    // Drops what the last frame had pending before the root moves on. Just one of the two buttons
    // shows: back on a picture, home elsewhere.
    void enterScreen(int frame) {
        screen_.clear();
        root_.gotoAndStop(frame);
        homeButton_.setVisible(frame != pictureFrame);
        backButton_.setVisible(frame == pictureFrame);
    }

    // Runs after the opening and again on each tap of the back button, with a fresh order every
    // time.
    void loadSelectionScreen() {
        enterScreen(chooserFrame);
        if (!root_.needAll({"bg", "fakeClip"}) || !root_.needAll(numberedNames("game", noOfGames))) return leave();
        scalingheight(scope_, root_.child("bg"), 1.01);
        root_.child("bg").moveTo({});

        // The numbers 1 to 20 are shuffled, so a position in the chooser (0 to 19) and a picture's
        // number are different things; `gameHoler_` turns the first into the second.
        std::iota(gameHoler_.begin(), gameHoler_.end(), 1);
        gameHoler_ = shuffled(scope_.random(), gameHoler_);
        const Clip strip = screen_.newClip();
        const auto put = [&](const Clip& clip, int column, int row) {
            // Both coordinates are shares of H, which keeps the grid square on any screen: column
            // 3 of row 1 lies at 1.625 H, 0.725 H.
            clip.moveTo(Point{0.275 + 0.45 * column, 0.275 + 0.45 * row} * scope_.H());
            strip.add(clip);
        };
        for (int position = 0; position < noOfGames; ++position) {
            const Clip thumbnail = root_.child(numbered("game", gameHoler_[position]));
            scalingheight(scope_, thumbnail, 0.35);
            // Position 13 goes to column 3 of row 1.
            put(thumbnail, position % chooserColumns, position / chooserColumns);
            screen_.onTap(thumbnail, [this, position] { ingm(position); });
        }
        // One column past the last thumbnails, at 4.775 H, so that the strip reaches beyond them.
        put(root_.child("fakeClip"), chooserColumns, 1);
        // Scaled only when filled. Two rows 0.45 H apart with thumbnails 0.35 H high span 0.8 H by
        // themselves.
        scalingheight(scope_, strip, 0.8);
        // Inside the art, so that the host's home button stays on top.
        root_.add(scrollOverScreen(screen_, scroller_.emplace(screen_), strip, Scrolling::Horizontal));
    }

    /// Opens a picture at once.
    void ingm(int position) {
        // The frame must be entered before `layOut`, which looks up and arranges the clips of the
        // picture frame.
        enterScreen(pictureFrame);
        if (!layOut()) return leave();
        turnTo(position);
        // `background()` means the newly chosen one only after `turnTo`. The finished picture
        // needs no move, as `layOut` has centred it.
        background().moveTo({backgroundX, 0});
        caption_.moveTo({scope_.W() / 2, captionY()});
    }

    /// Opens a picture with transitions.
    void gm(int position) {
        // Work left from the last picture must not run into this one.
        turn_.clear();
        // Still the old background here, which leaves downwards; after `turnTo` the same call
        // gives the new one, which comes in from above.
        background().moveTo({backgroundX, 0});
        slide(background(), {.y = scope_.H(), .duration = 1500ms});
        playEffect(sharedSound("other sounds/SlowSwipe3"));
        turnTo(position);
        background().moveTo({backgroundX, -scope_.H()});
        slide(background(), {.y = 0, .duration = 1500ms});
        // Only x is set: y is still the middle of the screen, where `layOut` put it.
        finished_.setX(-finished_.width());
        slide(finished_, {.x = scope_.W() / 2, .duration = 1500ms});
        caption_.moveTo({scope_.W() / 2, scope_.H() + caption_.height() / 2});
        // Delay and duration add up to 1500 ms, so the caption arrives together with the
        // background and the finished picture.
        slide(caption_, {.y = captionY(), .duration = 750ms, .delay = 750ms});
    }

    /// False when the art lacks a clip.
    bool layOut() {
        if (!root_.needAll({"stars", std::string("pallet/") + startSwatch}) ||
            !root_.needAll(numberedNames("bg", noOfBgs)))
            return false;
        // Asking for `o1` makes sure that each picture has at least one region; with none it would
        // count as complete at the first check.
        for (const std::string_view suffix : {"/colorItem/o1", "final", "Txt"})
            if (!root_.needAll(numberedNames("game", noOfGames, suffix))) return false;

        const auto place = [this](const Clip& clip, double height, Point at, bool shown) {
            clip.gotoAndStop(1);
            scalingheight(scope_, clip, height);
            clip.moveTo(at);
            clip.setVisible(shown);
        };
        const double W = scope_.W(), H = scope_.H();
        // Backgrounds wait just below the screen, visible but out of sight, until one is moved to
        // y 0.
        for (const Clip& bg : numberedChildren(root_, "bg", noOfBgs)) place(bg, 1.01, {backgroundX, H}, true);
        // `select_bg` passes over the shown background, so the first picture opened from the
        // chooser does not get number 1.
        shownBackground_ = 1;
        pallet_ = root_.child("pallet");
        // Has to come before the loop below: `easelX()` depends on the palette's scaled width.
        place(pallet_, 1.01, {W, 0}, false);
        place(root_.child("stars"), 0.02, {1.5 * W, 1.5 * H}, false);
        stars_.emplace(screen_, root_.child("stars"));
        for (int k = 1; k <= noOfGames; ++k) {
            place(root_.child(numbered("game", k, "Txt")), 0.09, {easelX(), 1.09 * H}, true);
            place(root_.child(numbered("game", k)), 0.8, {easelX(), 0.45 * H}, false);
            place(root_.child(numbered("game", k, "final")), 0.7, screenCentre(scope_), false);
        }
        return true;
    }

    /// What both ways of opening a picture share.
    void turnTo(int position) {
        // `position` must be within 0 to 19. It is kept for finding the successor, while the clips
        // and the page go by the number `k`.
        curGameNumber_ = position;
        const int k = gameHoler_[position];
        picture_ = root_.child(numbered("game", k));
        finished_ = root_.child(numbered("game", k, "final"));
        caption_ = root_.child(numbered("game", k, "Txt"));
        word_ = gameWord(pages[k - 1].word);
        select_bg(pages[k - 1]);
        // `finish` leaves a picture 1.05 times as large, and the same picture can come round
        // again.
        scalingheight(scope_, picture_, 0.8);
        finished_.show();
        // The word is heard when the transitions of `gm` have ended, and colouring starts 1.5 s
        // later. Both waits are on `turn_`, so going back cancels them.
        turn_.after(1500ms, [this] { playEffect(word_); });
        turn_.after(3s, [this] { timerListener(); });
    }

    // Takes the first of a random order that is neither shown nor excluded. No page excludes more
    // than two of the four, so one is left: with 4 shown and "23" excluded it is 1.
    void select_bg(const Page& page) {
        for (const int number : shuffled(scope_.random(), std::vector{1, 2, 3, 4})) {
            if (number == shownBackground_ || contains(page.excludedBackgrounds, std::to_string(number))) continue;
            shownBackground_ = number;
            return;
        }
    }

    // Swaps the finished picture for the one to colour, and brings in the palette beside it.
    void timerListener() {
        playEffect(sharedSound("other sounds/SlowSwipe2"));
        slide(finished_, {.x = offRight(finished_), .duration = 3s});
        picture_.show();
        picture_.setX(-picture_.width());
        slide(picture_, {.x = easelX(), .duration = 1500ms});
        pallet_.show();
        pallet_.setX(offRight(pallet_));
        slide(pallet_, {.x = scope_.W(), .duration = 1500ms});
        slide(caption_, {.x = easelX(), .duration = 1500ms});
        // Taps count from here on, while the picture and the palette are still sliding in.
        addListeners();
    }

    void addListeners() {
        swatches_ = pallet_.children();
        // A swatch is a child whose name starts with x; the rest of the palette takes no taps.
        std::erase_if(swatches_, [](const Clip& child) { return !child.name().starts_with('x'); });
        for (const Clip& swatch : swatches_) colouring_.onTap(swatch, [this, swatch] { fn_select_colour(swatch); });
        fn_select_colour(pallet_.child(startSwatch));

        const Clip colorItem = picture_.child("colorItem");
        // The number of children is the upper bound for the regions. Numbers that have no clip
        // give empty entries, which are dropped next.
        regions_ = numberedChildren(colorItem, "o", colorItem.childCount());
        std::erase_if(regions_, std::logical_not());
        for (const Clip& region : regions_) {
            // Also wipes the colours of an earlier turn, when the chooser's order has come full
            // circle.
            paint(region, uncoloured);
            colouring_.onTap(region, [this, region](const PointerEvent& event) { fn_add_color(region, event.at); });
        }
    }

    void fn_select_colour(const Clip& swatch) {
        // Comes before the new mark, because the tapped swatch is itself in the list.
        rewind(swatches_);
        swatch.gotoAndStop(2);
        selectedColor_ = swatchColor(swatch.name());
    }

    void fn_add_color(const Clip& region, Point at) {
        const auto colourOf = [](const Clip& clip) { return Color(clip.color().fillColor()); };
        // A second tap with the same colour makes no sound and no stars.
        if (colourOf(region) != selectedColor_) {
            paint(region, selectedColor_);
            playEffect(sharedSound("other sounds/ToungueClickDown"));
            stars_->playAt(at);
        }
        // Counted anew from the fills themselves, so repainting a region does no harm: with two of
        // three regions done the count is 1, and only the third brings it to 0.
        if (std::ranges::count(regions_, uncoloured, colourOf) == 0) finish();
    }

    void finish() {
        constexpr double growth = 1.05;
        // Ends the taps first, so that a further touch can neither repaint the picture nor finish
        // it twice.
        colouring_.clear();
        slide(pallet_, {.x = offRight(pallet_), .duration = 750ms});
        slide(picture_, {.x = scope_.W() / 2,
                         .scaleX = picture_.scaleX() * growth,
                         .scaleY = picture_.scaleY() * growth,
                         .duration = 1500ms});
        slide(caption_, {.x = scope_.W() / 2, .duration = 1500ms});
        playEffect(sharedSound("Sfx/SfxWindChime1"));
        // The animation plays out, then the word, and only when that sound is over does the next
        // picture start. All of it hangs on `turn_`.
        playThrough(turn_, picture_, [this] {
            picture_.gotoAndStop(1);
            turn_.onOver(playEffect(word_), [this](SoundEnd) { callNExt(); });
        });
    }

    void callNExt() {
        // After position 19 comes (19 + 1) % 20 = 0, so the round has no end.
        const auto calllgm = [this] { gm((curGameNumber_ + 1) % noOfGames); };
        // The longer of the two slides carries the call, so the caption is gone by the time `gm`
        // starts.
        slide(picture_, {.x = offRight(picture_), .duration = 1500ms, .onEnd = calllgm});
        slide(caption_, {.y = scope_.H() + caption_.height() / 2, .duration = 750ms});
        playEffect(sharedSound("other sounds/SlowSwipe1"));
    }

    void fn_backClick() {
        // Drops the waits before the sound is stopped, among them the one that leads to the next
        // picture when the word is over.
        turn_.clear();
        clickSoundChannel_.stop();
        loadSelectionScreen();
    }

    /// In place of any slide still under way, which would otherwise outlast a shorter one and undo it.
    void slide(const Clip& clip, Tween tween) {
        scope_.cancelTweens(clip);
        tween.easing = ease::quadOut;
        screen_.tween(clip, std::move(tween));
    }

    // Remembers the latest sound only, and that is the one the back button stops.
    Channel playEffect(const File& file) { return clickSoundChannel_ = scope_.play(file); }
    Clip background() const { return root_.child(numbered("bg", shownBackground_)); }
    /// The middle of what the palette leaves free.
    double easelX() const { return (scope_.W() - pallet_.width()) / 2; }
    // A whole width past the edge, which hides a clip whether its origin is at its left, its
    // centre or its right.
    double offRight(const Clip& clip) const { return scope_.W() + clip.width(); }
    // With the caption 0.09 H high this is 0.928 H.
    double captionY() const { return scope_.H() - 0.8 * caption_.height(); }

    Scope screen_{scope_}; ///< of one stay on a frame of the root
    Scope turn_{screen_};  ///< of one picture
    // Taps on swatches and regions. Apart from `turn_`, so that `finish` can end them and still
    // run the closing steps there.
    Scope colouring_{turn_};
    std::optional<ScrollController> scroller_;
    std::optional<Burst> stars_;
    std::vector<int> gameHoler_ = std::vector<int>(noOfGames); ///< the pictures' numbers in the chooser's order
    // A position in `gameHoler_`, not a picture's number.
    int curGameNumber_ = 0;
    int shownBackground_ = 1;
    Clip backButton_, pallet_, picture_, finished_, caption_;
    std::vector<Clip> swatches_, regions_;
    Color selectedColor_ = 0xFFFFFF;
    File word_;
    Channel clickSoundChannel_;
};

} // namespace

std::unique_ptr<Game> makeChristmasColoring(Scope& scope) { return std::make_unique<ChristmasColoring>(scope); }

} // namespace wt::christmas
