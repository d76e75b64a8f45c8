/*
 * Watches characters peek in from the edges of the screen and go again, one at a time, through the
 * driver. The character that is out is found by being shown under a name with "anim", so a test
 * has to wait until it is gone before it asks for the next. Frames, rotation and distance moved
 * tell what it does, and the driver's sounds tell what is heard.
 */
#include "drive/tours/christmas/ChristmasTour.h"
#include "packs/PackLayout.h"
#include "platform/Platform.h"
#include "support/Bench.h"

#include <regex>
#include <set>

namespace wt::test {
namespace {

using namespace drive;
using namespace drive::christmas;

struct ChristmasPeekaboo : ::testing::Test {
    /// The character that is out, once one is.
    Clip awaitCharacter() {
        driver.await("a character", [&] { return !shownClips(driver, "anim").empty(); });
        return shownClips(driver, "anim").front();
    }
    long voicesHeard() const {
        return std::ranges::count_if(driver.sounds, [](const auto& sound) {
            return contains(sound.path, "/laugh/") || contains(sound.path, "/emotions/");
        });
    }

    Driver driver;
};

TEST_F(ChristmasPeekaboo, AReactionSoundOnItsLastFrameIsHeardOnce) {
    const Clip button = fetchFromMenu(driver, "ChristmasPeekaboo");
    // The art is altered between fetching the pack and opening the game: the file must be there to
    // be read, and the change must be in place before the button is tapped. It moves the label
    // from frame 3 to frame 48.
    const File art = packFolder("Games008_Purchase") / "SWF/ChristmasPeekaboo.art";
    Files& files = driver.platform().files;
    const std::string original = files.read(art).value();
    files.write(art, std::regex_replace(original, std::regex("label frame=\"3\""), "label frame=\"48\""));
    driver.tap(button);
    driver.tap(driver.awaitClip("homescr"));

    const Clip character = awaitCharacter();
    // A touch during the peeking in does not count, so the character is given time to come to
    // rest.
    driver.wait(1s);
    driver.sounds.clear();
    driver.tap(character);
    driver.await(
        "its reaction", [&] { return character.frame() == 2; }, 2s);
    driver.wait(2500ms);
    EXPECT_EQ(character.frame(), 1);
    EXPECT_EQ(voicesHeard(), 1);
}

TEST_F(ChristmasPeekaboo, ATouchPullsTheCharacterInWithAWhistleAndItWhistlesOutAgain) {
    startGame(driver, "ChristmasPeekaboo");
    const Clip character = awaitCharacter();
    driver.wait(1s);
    const Point peeking = character.position();
    driver.sounds.clear();
    driver.tap(character);
    EXPECT_TRUE(driver.heard("/Whistle5"));
    driver.wait(1500ms);
    // Three quarters of its height in all, of which it had come two ninths; at a corner half of that on each axis.
    const bool atACorner = std::remainder(character.rotation(), 90) != 0;
    const double pull = (0.75 - 2.0 / 9) * driver.screen().height * (atACorner ? std::sqrt(0.5) : 1);
    EXPECT_NEAR(distance(peeking, character.position()), pull, 1);
    driver.await("it to go", [&] { return !character.visible(); });
    EXPECT_TRUE(driver.heard("/Whistle2"));
}

TEST_F(ChristmasPeekaboo, TenCharactersComeRoundInOneOrderNeverTwiceFromOnePlace) {
    startGame(driver, "ChristmasPeekaboo");
    Names order;
    std::vector<double> places;
    // Ten visits show every character once, and two more show that the same order begins again.
    for (int visit = 0; visit < 12; ++visit) {
        const Clip character = awaitCharacter();
        order.push_back(character.name());
        // The rotation stands for the place, so two equal values in a row would mean the same
        // place twice.
        places.push_back(character.rotation());
        if (visit == 0) {
            driver.wait(500ms);
            driver.tap(character);
            driver.wait(5s);
            EXPECT_TRUE(character.visible() && character.frame() == 1) << "a touch while it peeks in does not count";
        }
        // Without this wait the next pass would find the same character still out and count it
        // twice.
        driver.await("it to go", [&] { return !character.visible(); });
    }
    EXPECT_THAT(std::set(order.begin(), order.begin() + 10), ::testing::SizeIs(10));
    EXPECT_EQ(order[10], order[0]);
    EXPECT_EQ(order[11], order[1]);
    for (std::size_t n = 1; n < places.size(); ++n) EXPECT_NE(places[n], places[n - 1]) << n;
}

} // namespace
} // namespace wt::test
