/*
 * Checks what the pictures and backgrounds of single letter scenes do: where they stand, how they
 * answer taps and which sounds they make. Each test goes to a scene with openScene(), takes clips
 * below root() by path and lets app time pass before it reads frames, colours or positions. The
 * song runs on meanwhile and turns the scenes itself, so waits have to fit into the scene.
 */
#include "alphabet/AlphabetFixture.h"
#include "alphabet/Letters.h"

namespace wt::test {
namespace {

TEST_F(Alphabet, PicturesArePlacedByTheirRows) {
    struct Case {
        PixelSize size;
        std::string key;
        double height;
        std::optional<double> left, right;
        double middle;
    };
    // Values are in pixels, and a row fixes either the left or the right edge. For B4 at 1600 by
    // 900, 960 is 0.6 of the width and both 495s are 0.55 of the height. At 1200 by 800 the same
    // shares give 720 and 440, yet the picture is only 400 high, so its height does not follow
    // from the screen height alone.
    const Case cases[] = {
        {{1600, 900}, "B4", 495, 960, {}, 495},  {{1200, 800}, "B4", 400, 720, {}, 440},
        {{1200, 800}, "C3", 600, {}, 1080, 460}, {{1600, 900}, "E1", 495, {}, 1520, 405},
        {{1600, 900}, "C1", 467, {}, 1520, 450}, {{1600, 900}, "Q1", 450, {}, 1520, 495},
        {{1200, 800}, "V3", 560, {}, 1080, 400},
    };
    for (const Case& c : cases) {
        start(c.size);
        openScene(c.key);
        const Rect box = root().child("clip").bounds();
        EXPECT_NEAR(box.height, c.height, 3) << c.key;
        EXPECT_NEAR(c.left ? box.x : box.right(), c.left ? *c.left : *c.right, 3) << c.key;
        EXPECT_NEAR(box.centre().y, c.middle, 3) << c.key;
        EXPECT_NEAR(root().child("letter").bounds().x,
                    alphabet::letterNamed("letter" + c.key.substr(0, 1))->left * c.size.width, 1)
            << "the big letter of " << c.key;
    }
}

TEST_F(Alphabet, EachTapTakesAPictureToItsNextStop) {
    struct Case {
        std::string key;
        int waitsAt;
        std::vector<int> stops; ///< after each tap; 0 is the last frame
        long sounds;
    };
    const Case cases[] = {
        {"A3", 1, {1, 1}, 2}, {"C3", 52, {52}, 1},  {"D4", 101, {101}, 3}, {"G3", 1, {30, 1}, 2},
        {"L2", 1, {0, 1}, 2}, {"Y3", 1, {0, 1}, 1}, {"R4", 1, {1}, 2},
    };
    for (const Case& c : cases) {
        openScene(c.key);
        const Clip picture = root().child("clip");
        // Lets the opening movement come to rest. With two taps a case takes 4.5 + 2 * 6.5 = 17.5
        // seconds.
        app->wait(4500ms);
        EXPECT_EQ(picture.frame(), c.waitsAt) << c.key;
        for (const int stop : c.stops) {
            app->tap(picture);
            app->wait(6500ms);
            EXPECT_EQ(picture.frame(), stop ? stop : picture.frameCount()) << c.key;
        }
        // Covers the whole stay in the scene, not just the taps: D4 makes three sounds for one
        // tap.
        EXPECT_EQ(plays("ABC_letter" + c.key), c.sounds) << c.key;
    }
}

TEST_F(Alphabet, TheLampIgnoresTapsInEarlierScenes) {
    openScene("L1");
    tap("clip");
    tap("nextbutton");
    app->wait(1s);
    EXPECT_EQ(plays("ABC_letterL2"), 0);
}

TEST_F(Alphabet, TheBackdropIsDeafAndSoIsAllTheBackgroundWhileTheAirplaneFlies) {
    openScene("A1");
    app->wait(3s);
    const Clip prop = root().child("bg/backgroundelem").childAt(1), letter = root().child("letter");
    EXPECT_NEAR(root().child("clip").x(), letter.bounds().right() + 0.03 * 1280, 0.01);
    tap("background");
    // Sends the airplane off, so the tap on the prop in the next line falls into its flight and
    // must stay silent.
    tap("clip");
    app->tap(prop);
    EXPECT_EQ(plays("bg_letterA1"), 0);
    app->wait(3s);
    EXPECT_GT(root().child("clip").x(), 800) << "it flies in again";
    app->tap(prop);
    EXPECT_EQ(plays("bg_letterA1"), 1);
    app->wait(4s);
    EXPECT_LT(prop.stageBounds().right(), 1);
}

TEST_F(Alphabet, ColoursComeInTurnAndStartAfreshWithTheScene) {
    const auto tapProp = [this] {
        // Looked up at each call, since the scene may have changed in between.
        const Clip prop = root().child("bg/backgroundelem").childAt(1).child("prop");
        app->tap(prop);
        return prop.color().fillColor();
    };
    openScene("L3");
    EXPECT_EQ(tapProp(), 0xFF0000);
    tap("nextbutton");
    // Scene 4 begins with the first colour again instead of going on to the second.
    EXPECT_EQ(tapProp(), 0xFF0000);
    EXPECT_EQ(tapProp(), 0xE0FF3F);

    openScene("F3");
    // Three colours take turns, so the fourth tap brings back the first. The element and the
    // background change together, and the background keeps its alpha of 0.5.
    for (const unsigned color : {0xB800B6, 0xFFE000, 0x00E0CD, 0xB800B6}) {
        tap("background");
        for (const char* part : {"bg/backgroundelem", "bg/background"})
            EXPECT_EQ(root().child(part).color().fillColor(), color) << part;
    }
    EXPECT_EQ(root().child("bg/background").alpha(), 0.5);
}

TEST_F(Alphabet, TheDolphinLeapsAtTheFingerAndStaysOnlyInSomeScenes) {
    // The flag tells whether the dolphin is still there three seconds after the tap; either way it
    // has stopped moving by then.
    for (const auto& [key, stays] : {std::pair{"D4", false}, {"F2", true}}) {
        openScene(key);
        const Clip dolphin = root().child("bg/dolphin");
        EXPECT_FALSE(dolphin.visible());
        app->tap(Point{60, 400});
        EXPECT_TRUE(dolphin.visible() && dolphin.position() == (Point{60, 400}));
        app->wait(3s);
        EXPECT_EQ(dolphin.visible(), stays) << key;
        EXPECT_FALSE(dolphin.playing());
    }
}

TEST_F(Alphabet, TheElementOfX2IdlesUntilItIsTapped) {
    openScene("X2");
    const Clip element = root().child("bg/backgroundelem");
    // Untouched, the element stays within its first 66 frames. The tap takes it past them at once.
    EXPECT_FALSE(app->waitUntil([&] { return element.frame() > 66; }, 6s));
    tap("background");
    EXPECT_EQ(element.frame(), 68);
}

} // namespace
} // namespace wt::test
