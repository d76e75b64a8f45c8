/*
 * Decorates the Christmas tree and the snowman, and checks items, photos and what is left behind
 * on leaving. `decorate` brings a game to the point where categories can be opened; `openCategory`
 * and `hang` then move items from the drawer to the figure. Photos are read back from disk through
 * `decode`, independently of the app, and compared with the screen pixel by pixel within a
 * tolerance. The tests of leaving compare a census of the platform taken before and after.
 */
#include "drive/tours/christmas/DecorationTour.h"
#include "platform/Platform.h"
#include "platform/render/Bitmap.h"
#include "platform/storage/Files.h"
#include "support/Bench.h"

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <jpeglib.h>

namespace wt::test {
namespace {

using namespace drive;
using namespace drive::christmas;

/// A photo as another program reads it: through the JPEG library's own decoder.
struct Photo {
    // `rgb` holds the rows from the top without padding, three bytes to a pixel.
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    // Gives 0xRRGGBB, the form in which the screen is read too. In a photo 1280 wide, point (2, 1)
    // starts at byte 3 * (1280 + 2) = 3846. The point must lie inside the photo, as nothing checks
    // it.
    std::uint32_t at(Point point) const {
        const std::size_t i = 3 * (std::size_t(point.y) * width + std::size_t(point.x));
        return std::uint32_t(rgb[i]) << 16 | std::uint32_t(rgb[i + 1]) << 8 | rgb[i + 2];
    }
};

// Built on the library's own error record, so the handler, which gets only that record, can cast
// it back and find the jump target.
struct JpegError : jpeg_error_mgr {
    std::jmp_buf escape;
};

// Gives nothing when the library reports a fatal error, whichever step it comes from. `bytes` is
// read in place and must stay alive until the end.
std::optional<Photo> decode(const std::string& bytes) {
    // Before the jump target, so that a jump back skips no destructor.
    Photo photo;
    // Zeroed, so that destroying it after an error is harmless even if creating it had failed.
    jpeg_decompress_struct decoder{};
    JpegError errors;
    decoder.err = jpeg_std_error(&errors);
    // The library requires that this handler does not return, and its default one ends the
    // process. Jumping out turns a bad file into a failed expectation.
    errors.error_exit = [](j_common_ptr info) { std::longjmp(static_cast<JpegError*>(info->err)->escape, 1); };
    // Zero on the first pass; a later error comes back here with 1 and frees the decoder.
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&decoder);
        return std::nullopt;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&decoder, TRUE);
    // Must stand between reading the header, which sets a default, and the start, which fixes the
    // output format. `rgb` relies on three channels.
    decoder.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder);
    photo.width = int(decoder.output_width);
    photo.height = int(decoder.output_height);
    photo.rgb.resize(std::size_t(photo.width) * photo.height * 3);
    // The library moves `output_scanline` on with each row read, and the row pointer is worked out
    // from it.
    while (decoder.output_scanline < decoder.output_height) {
        unsigned char* row = photo.rgb.data() + std::size_t(decoder.output_scanline) * photo.width * 3;
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return photo;
}

/// The largest difference of one channel.
int difference(std::uint32_t a, std::uint32_t b) {
    // 0x102030 against 0x112540 differs by 1, 5 and 16, so the result is 16. The channels are made
    // signed before subtracting, or a negative difference would wrap.
    int most = 0;
    for (const int shift : {0, 8, 16}) most = std::max(most, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
    return most;
}

struct Decoration : ::testing::Test {
    /// Past the home picture and, for the tree, the chooser.
    Clip decorate(std::string_view className) {
        startGame(driver, className);
        // Only the tree has a chooser between its home picture and the decoration; the snowman
        // goes straight on.
        if (className == "ChristmasTreeDecoration") {
            driver.await("the chooser", [&] { return bool(driver.find("tree1")); });
            driver.tap(driver.find("tree1"));
        }
        return awaitDecoration(driver);
    }
    long timesHeard(std::string_view name) const {
        return std::ranges::count_if(driver.sounds, [name](const auto& sound) { return contains(sound.path, name); });
    }
    // Each call takes a new snapshot, so the colour is that of the moment.
    std::uint32_t onScreen(Point at) const { return driver.platform().snapshot().rgbAt(int(at.x), int(at.y)); }
    Clip shown(std::string_view name) const { return driver.find(name); }

    Driver driver;
};

/// A game, and a category of items that have one colour in their middle.
struct PhotoOfAFigure : Decoration, ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(PhotoOfAFigure, IsTheFigureCentredWithoutTheControlsAndASecondKeepsTheFirst) {
    const auto [className, category] = GetParam();
    const Clip figure = decorate(className);
    const Clip item = openCategory(driver, category).at(0);
    hang(driver, item, onFigure(figure, 2));
    const std::string first = takePhoto(driver);
    // Kept for the end of the test, where the first file must still have the same bytes after a
    // second photo.
    const auto bytes = readWholeFile(first);
    const std::optional<Photo> photo = bytes ? decode(*bytes) : std::nullopt;
    ASSERT_TRUE(photo);
    EXPECT_EQ(std::filesystem::path(first).filename(), "test2.jpg");
    EXPECT_EQ(photo->width, 1280);
    EXPECT_EQ(photo->height, 720);

    // Lets the white flash pass, since the screen itself is the measure for what follows.
    driver.wait(1s);
    // The photo has the figure in the middle, while on screen it may stand to one side. If it
    // stood at 560 on a screen 1280 wide, everything would be 80 further right in the photo.
    const double shift = driver.screen().width / 2 - figure.x();
    const Point onItem = item.stageBounds().centre();
    // The limit of 40 leaves room for the losses of JPEG, and the one of 60 below is clearly
    // beyond them.
    EXPECT_LT(difference(photo->at(onItem + Point{shift, 0}), onScreen(onItem)), 40);
    for (const char* control : {"objContainer", "savebtn"}) {
        const Point middle = shown(control).stageBounds().centre();
        EXPECT_GT(difference(photo->at(middle), onScreen(middle)), 60) << control;
    }

    const Rect logo = figure.parent().child("pimbletotLogo").stageBounds();
    // Compares the middle of the logo with a point 3 above its upper edge; without a logo both
    // would show much the same background.
    EXPECT_GT(difference(photo->at(logo.centre()), photo->at({logo.centre().x, logo.y - 3})), 60) << "the logo";

    const std::string second = takePhoto(driver);
    EXPECT_NE(second, first);
    EXPECT_EQ(readWholeFile(first), bytes);
}

INSTANTIATE_TEST_SUITE_P(BothGames, PhotoOfAFigure,
                         ::testing::Values(std::pair("ChristmasTreeDecoration", 1), std::pair("SnowmanDecoration", 3)));

TEST_F(Decoration, TheCameraTakesItsPhotoOnlyAtAReleaseOverIt) {
    decorate("SnowmanDecoration");
    const Clip camera = shown("savebtn");
    const Point on = camera.stageBounds().centre(), away = driver.screen().centre();
    // Pressed on the camera but let go elsewhere: no photo, and the button stays on frame 2 until
    // a release over it.
    driver.press(on);
    driver.tick();
    driver.release(away);
    driver.tick();
    EXPECT_THAT(photos(driver), IsEmpty());
    EXPECT_EQ(camera.frame(), 2);
    const Point aside{0.3 * driver.screen().width, 0.15 * driver.screen().height};
    // Makes sure the spot is not nearly white beforehand, or the check for the flash would prove
    // nothing.
    ASSERT_GT(difference(onScreen(aside), 0xFFFFFF), 60);
    driver.press(away);
    driver.tick();
    driver.release(on);
    driver.tick();
    EXPECT_LT(difference(onScreen(aside), 0xFFFFFF), 30) << "the flash";
    EXPECT_EQ(photos(driver).size(), 1U);
    EXPECT_EQ(camera.frame(), 1);
    EXPECT_EQ(timesHeard("CameraClick1"), 1);
}

TEST_F(Decoration, AFailedSaveShowsTheErrorBoxWhichTakesEveryTapButOk) {
    decorate("SnowmanDecoration");
    // An ordinary file takes the place of the photo folder, so no photo can be written into it.
    std::filesystem::remove_all(driver.photoFolder());
    ASSERT_TRUE(writeWholeFile(driver.photoFolder(), "in the way"));
    driver.tap(shown("savebtn"));
    driver.tick();
    const Clip box = shown("errormsg");
    ASSERT_TRUE(box);
    EXPECT_TRUE(shown("noTapArea"));

    driver.sounds.clear();
    // A tap on a category button must neither pull the drawer out nor make its sound while the box
    // is up.
    driver.tap(shown("shape2").stageBounds().centre());
    driver.wait(1s);
    EXPECT_FALSE(driver.heard("MechanicalPull6") || shown("shpContainer"));
    driver.tap(box.child("okbtn"));
    EXPECT_FALSE(box.visible() || shown("noTapArea"));
    EXPECT_EQ(timesHeard("Sfx pick"), 1);
    EXPECT_NO_THROW(openCategory(driver, 2));
}

TEST_F(Decoration, ARowOfStackedCopiesEmptiesIntoItsTintAndAMissComesBack) {
    const Clip figure = decorate("ChristmasTreeDecoration");
    const Clip gift = openCategory(driver, 5).at(0);
    for (const char* sound : {"lets decorate Zorvy", "MechanicalPull6", "Plungepop"}) EXPECT_EQ(timesHeard(sound), 1);
    // Size and place are read while the gift is still in the drawer, because hanging it changes
    // both.
    const double drawerScale = gift.scaleY();
    const Point slot = gift.position();
    // The three copies lie on top of each other in one slot. They are hung at 0.45, 0.7 and 0.95
    // across, so they do not cover one another.
    for (int k = 1; k <= 3; ++k) {
        const Clip copy = driver.find(fmt::format("shape5_1_{}", k));
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy.position(), slot);
        hang(driver, copy, onFigure(figure, 1, {0.2 + 0.25 * k, 0.6}));
        EXPECT_NEAR(copy.scaleY(), 0.8 * drawerScale, 1e-9);
        EXPECT_EQ(timesHeard("Sfx stick"), k);
    }
    const Clip tint = shown("shape5_1_tint");
    ASSERT_TRUE(tint);
    EXPECT_EQ(tint.position(), slot);
    // The empty slot has to survive a change of category: the tint is still there and answers each
    // tap with the wrong sound.
    for (int press = 1; press <= 2; ++press) {
        openCategory(driver, 2);
        openCategory(driver, 5);
        driver.tap(tint);
        EXPECT_EQ(timesHeard("Sfx wrong"), press);
    }

    const std::vector<Clip> balls = openCategory(driver, 2);
    const Clip ball = balls[0], other = balls[1];
    const Point ballSlot = ball.position(), otherSlot = other.position();
    // Let go beside the figure, the ball falls. Until it is gone, no other item can be taken.
    driver.drag(ball, Point{driver.screen().width * 0.55, driver.screen().height * 0.1});
    EXPECT_EQ(timesHeard("Sfx downnew"), 1);
    driver.drag(other, onFigure(figure, 2));
    EXPECT_EQ(other.position(), otherSlot) << "while the miss falls";
    driver.wait(500ms);
    EXPECT_GT(ball.stageBounds().y, driver.screen().height);
    // The next copy in the row is ready in the same slot.
    const Clip next = driver.find("shape2_1_2");
    EXPECT_TRUE(next.visible());
    EXPECT_EQ(next.position(), ballSlot);
}

TEST_F(Decoration, OnlyOneStarStandsOnTheTopOfTheTree) {
    const Clip figure = decorate("ChristmasTreeDecoration");
    const Clip top = figure.child("stararea");
    const std::vector<Clip> stars = openCategory(driver, 1);
    // Both read before either star is hung, since the top of the tree enlarges a star.
    const double firstScale = stars[0].scaleY(), secondScale = stars[1].scaleY();
    hang(driver, stars[0], top.stageBounds().centre());
    EXPECT_NEAR(stars[0].scaleY(), 1.4 * firstScale, 1e-9);
    EXPECT_LT(distance(stars[0].toStage({}), top.toStage({})), 1);

    hang(driver, stars[1], top.stageBounds().centre());
    EXPECT_FALSE(stars[0].visible());
    EXPECT_EQ(timesHeard("Sfx stick"), 2);
    // Moved from the top to the branches, the star loses its extra size and is as large as in the
    // drawer.
    hang(driver, stars[1], onFigure(figure, 1));
    EXPECT_NEAR(stars[1].scaleY(), secondScale, 1e-9);
}

TEST_F(Decoration, TheTwoLightChainsOfTheSnowmanAreSwitchedApart) {
    const Clip figure = decorate("SnowmanDecoration");
    const Clip chest = figure.child("lights1"), belly = figure.child("lights");
    EXPECT_FALSE(chest.visible() || belly.visible());
    // The last frame but one is the chain's state when off; the same value is expected again after
    // switching off.
    EXPECT_EQ(chest.frame(), chest.frameCount() - 1);

    // The place in the row decides the frame: index 1 gives frame 2, and index 3 below gives frame
    // 4. The item in use is replaced by its tint.
    driver.tap(openCategory(driver, 1).at(1));
    EXPECT_TRUE(shown("shape1_2_tint"));
    EXPECT_FALSE(shown("shape1_2_1"));
    driver.tap(openCategory(driver, 5).at(3));
    EXPECT_TRUE(chest.visible() && belly.visible());
    EXPECT_EQ(chest.frame(), 2);
    EXPECT_EQ(belly.frame(), 4);

    // The last item of the category switches the chain off. The chain is hidden at the press
    // already; its frame is checked after the release.
    const Clip off = openCategory(driver, 1).back();
    const Point middle = off.stageBounds().centre();
    driver.press(middle);
    driver.tick();
    EXPECT_FALSE(chest.visible());
    EXPECT_TRUE(shown("shape1_2_1") && shown("shape1_2_tint"));
    driver.release(middle);
    driver.tick();
    EXPECT_EQ(chest.frame(), chest.frameCount() - 1);
    // The other chain, set from category 5, keeps both its light and its frame.
    EXPECT_TRUE(belly.visible());
    EXPECT_EQ(belly.frame(), 4);
}

TEST_F(Decoration, ATurningItemFacesAwayFromTheLineAndBeepsOnlyWhenItTurns) {
    const Clip figure = decorate("SnowmanDecoration");
    const Clip bird = openCategory(driver, 4).at(0);
    const double drawerScale = bird.scaleY();
    hang(driver, bird, onFigure(figure, 5, {0.9, 0.4}));
    // A negative horizontal scale means mirrored. The size is therefore checked on the vertical
    // scale, which keeps its sign.
    EXPECT_LT(bird.scaleX(), 0);
    EXPECT_NEAR(bird.scaleY(), 1.3 * drawerScale, 1e-9);
    EXPECT_EQ(timesHeard("SfxBeep4"), 0);

    // Taken from 0.9 to 0.3 across, the bird has to face the other way, and this turn gives the
    // one beep.
    hang(driver, bird, onFigure(figure, 4, {0.3, 0.4}));
    EXPECT_GT(bird.scaleX(), 0);
    EXPECT_EQ(timesHeard("SfxBeep4"), 1);

    driver.drag(bird, Point{driver.screen().width * 0.55, driver.screen().height * 0.1});
    driver.tick(2);
    // Already unmirrored two ticks into the fall, while its drawer size is checked only once it
    // has landed.
    EXPECT_EQ(bird.scaleX(), 1);
    driver.wait(500ms);
    EXPECT_NEAR(bird.scaleY(), drawerScale, 1e-9);
}

TEST_F(Decoration, GoingBackToTheChooserEndsTheDecorationAndTheSameTreeComesBackBare) {
    startGame(driver, "ChristmasTreeDecoration");
    driver.await("the chooser", [&] { return bool(driver.find("tree1")); });
    EXPECT_TRUE(driver.heard("selectyourxmastree") && driver.find("dragHand"));
    driver.wait(3s); // for its voice to end
    const Platform::Census chooser = driver.platform().census();
    driver.scrollTo(driver.find("tree6"));
    EXPECT_FALSE(driver.find("dragHand")) << "a touch of the strip sends the hand away";
    driver.tap(driver.find("tree6"));
    Clip figure = awaitDecoration(driver);
    EXPECT_FALSE(shown("btnBack"));
    EXPECT_TRUE(shown("btnhome")) << "its own back button";
    openCategory(driver, 3);
    EXPECT_TRUE(shown("directionHand"));
    hang(driver, openCategory(driver, 2).at(0), onFigure(figure, 2));
    // Followed at once by the way back, so the photo's flash is still running when the decoration
    // is torn down.
    driver.tap(shown("savebtn"));

    driver.tap(shown("btnhome"));
    driver.wait(3s);
    // An equal census means that neither the figure nor its items nor a sound of the decoration
    // has been left over.
    EXPECT_EQ(driver.platform().census(), chooser);
    EXPECT_TRUE(shown("btnBack"));
    EXPECT_FALSE(shown("btnhome"));
    EXPECT_TRUE(driver.touchPoint(driver.find("tree1"))) << "the strip starts at its left end";

    driver.scrollTo(driver.find("tree6"));
    driver.tap(driver.find("tree6"));
    figure = awaitDecoration(driver);
    // The underscore limits the search to items; the category button `shape2` is not meant.
    const auto items = driver.findAll([](const Clip& clip) { return clip.name().starts_with("shape2_"); });
    EXPECT_THAT(items, IsEmpty());
    openCategory(driver, 3);
    // The hand that shows the direction belongs to the first opening only, and remembers that
    // across a return to the chooser.
    EXPECT_FALSE(shown("directionHand"));
}

TEST_F(Decoration, LeavingTakesEverythingOfTheGameOffTheStageEvenWhileItOpensOrFlashes) {
    const auto leave = [this] {
        driver.tap(driver.find("btnBack"));
        driver.await("the main panel", [&] { return onMainPanel(driver); });
        // Gives anything still pending time to appear before the census is taken.
        driver.wait(3s);
    };
    openFromMenu(driver, "ChristmasTreeDecoration");
    driver.awaitClip("playBtn");
    leave();
    // Measured after a first short visit to the home picture, so both later visits are compared
    // with a panel that has been returned to in the same way.
    const Platform::Census panel = driver.platform().census();

    decorate("ChristmasTreeDecoration");
    driver.tap(shown("savebtn"));
    driver.tap(shown("btnhome"));
    leave();
    EXPECT_EQ(driver.platform().census(), panel) << "after a photo";

    startGame(driver, "SnowmanDecoration");
    // Few enough ticks that the loading animation is still up, which the next line makes sure of.
    driver.tick(5);
    ASSERT_TRUE(shown("loadingScreen"));
    leave();
    EXPECT_EQ(driver.platform().census(), panel) << "from the loading animation";
    // The drawer would show up late if the opening had gone on after the game was left.
    EXPECT_FALSE(driver.find("objContainer"));
}

} // namespace
} // namespace wt::test
