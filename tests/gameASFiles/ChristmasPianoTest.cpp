/*
 * Drives the piano game through the simulated device and checks what a player would hear and see.
 * Taps and presses go in through `driver`; the results come back as the sound paths it has
 * recorded, the frames of the keys and the `anim` clips on show. Most tests begin with `start`,
 * which must come before `on` or `key`, because those read the `piano` clip that `play` looks up.
 * Tests that alter the art do so through `rewriteArt` before the game is opened.
 */
#include "drive/tours/christmas/ChristmasTour.h"
#include "packs/PackLayout.h"
#include "platform/Platform.h"
#include "support/Bench.h"

#include <regex>

namespace wt::test {
namespace {

using namespace drive;
using namespace drive::christmas;

// One full round of 30 notes. The tune belongs to the piano and not to the keys, so the tests
// compare what is heard with this list whichever keys they press.
const Names carol = {"G", "C+", "C+", "D+", "C+", "B",  "A",  "A",  "A", "D+", "D+", "E+", "D+", "C+", "B",
                     "G", "G",  "E+", "E+", "F+", "E+", "D+", "C+", "A", "A",  "G",  "A",  "D+", "B",  "C+"};

struct ChristmasPiano : ::testing::Test {
    /// Into play. Unless the hint is wanted, a first visit that is left at once uses it up.
    void start(bool withHint = false) {
        if (!withHint) {
            play();
            leave();
        }
        play();
        // Sounds of the opening and of the first visit are dropped here, so `notesHeard` and
        // `voicesHeard` count from zero.
        driver.sounds.clear();
    }
    void play() {
        startGame(driver, "ChristmasPiano");
        piano = driver.awaitClip("piano");
    }
    void leave() {
        driver.tap(driver.find("btnBack"));
        awaitMainPanel(driver);
    }

    Clip key(int n) const { return piano.child(numbered("key", n)); }
    Point on(int n) const { return driver.touchPoint(key(n)).value(); }
    std::vector<int> keyFrames() const {
        std::vector<int> frames;
        for (int n = 1; n <= 8; ++n) frames.push_back(key(n).frame());
        return frames;
    }
    // Cuts the note out of the file name, in the order of playing: a path that ends in `/Note C+.`
    // and an extension gives `C+`. Other sounds are passed over.
    Names notesHeard() const {
        Names notes;
        for (const auto& sound : driver.sounds)
            if (contains(sound.path, "/Note ")) notes.push_back(split(split(sound.path, "/Note ")[1], ".")[0]);
        return notes;
    }
    long voicesHeard() const {
        return std::ranges::count_if(driver.sounds, [](const auto& sound) {
            return contains(sound.path, "/laugh/") || contains(sound.path, "/emotions/");
        });
    }
    /// In the downloaded art.
    Clip rewriteArt(const std::regex& pattern, const std::string& replacement) {
        const Clip button = fetchFromMenu(driver, "ChristmasPiano");
        Files& files = driver.platform().files;
        // Read once and kept, so each later replacement starts from the untouched art. Otherwise
        // the faults of a loop would pile up.
        if (original.empty()) original = files.read(art).value();
        files.write(art, std::regex_replace(original, pattern, replacement));
        return button;
    }
    std::vector<Clip> risen() const { return shownClips(driver, "anim"); }
    Point touchPointOf(const Clip& character) const { return driver.touchPoint(character).value(); }

    std::string original;
    const File art = packFolder("Games008_Purchase") / "SWF/ChristmasPiano.art";
    Driver driver;
    Clip piano;
};

// Pointers 0 to 2 play keys while 3 and 4 hold characters. A key is on frame 2 while a finger is
// on it and on frame 1 otherwise.
TEST_F(ChristmasPiano, SeveralFingersPlayKeysAndHoldCharactersAtOnce) {
    start();
    driver.press(on(1), 0);
    driver.press(on(4), 1);
    driver.press(on(6), 2);
    driver.tick();
    EXPECT_THAT(notesHeard(), ElementsAre("G", "C+", "C+"));
    EXPECT_THAT(keyFrames(), ElementsAre(2, 1, 1, 2, 1, 2, 1, 1));

    driver.release(on(4), 1);
    // Sliding from key 6 to key 7 without lifting must free the one and sound the other, which
    // gives the fourth note.
    driver.move(on(7), 2);
    driver.tick();
    EXPECT_THAT(notesHeard(), ElementsAre("G", "C+", "C+", "D+"));
    EXPECT_THAT(keyFrames(), ElementsAre(2, 1, 1, 1, 1, 1, 2, 1));
    driver.release(on(1), 0);
    driver.release(on(7), 2);

    driver.wait(700ms);
    const std::vector<Clip> up = risen();
    ASSERT_EQ(up.size(), 4U);
    EXPECT_FALSE(driver.find("hand_exp"));
    // The fifth letter of a character's name is the digit of its key: `anim7_4_` belongs to key 7,
    // slot 4.
    for (const Clip& character : up)
        EXPECT_NEAR(character.toStage({}).x, key(character.name()[4] - '0').toStage({}).x, 1)
            << character.name() << " rises from its own key";
    std::vector<double> rest;
    for (const Clip& character : up) rest.push_back(character.scaleX());
    driver.press(touchPointOf(up[0]), 3);
    driver.press(touchPointOf(up[3]), 4);
    driver.wait(600ms);
    // Only the held ones, 0 and 3, satisfy `n % 3 == 0` among the four, so they alone must have
    // grown to 1.4 times their size.
    for (std::size_t n = 0; n < up.size(); ++n)
        EXPECT_NEAR(up[n].scaleX(), rest[n] * (n % 3 == 0 ? 1.4 : 1), 1e-6) << n;
    EXPECT_EQ(voicesHeard(), 2);
}

TEST_F(ChristmasPiano, TheMusicOfTheOpeningFadesAwayAsPlayBegins) {
    play();
    const Sound& sound = driver.platform().sound;
    EXPECT_EQ(sound.channelCount(), 1);
    driver.wait(1s);
    EXPECT_EQ(sound.channelCount(), 1);
    driver.wait(1s);
    EXPECT_EQ(sound.channelCount(), 0);
}

TEST_F(ChristmasPiano, TheCarolGoesOnFromKeyToKeyAndAHeldCharacterStaysPut) {
    start();
    driver.tap(on(2));
    driver.wait(600ms);
    const Clip held = risen().at(0);
    const Point at = touchPointOf(held);
    driver.press(at, 1);
    driver.wait(200ms);
    const Point where = held.position();
    // Key 2, whose character is being held, is struck again at every third press and at some
    // others, yet must not move it. Presses 1, 2, 3 and 8 go to keys 2, 3, 2 and 1.
    for (int press = 1; press < int(carol.size()) + 1; ++press) driver.tap(on(press % 3 == 0 ? 2 : press % 8 + 1));
    EXPECT_EQ(held.position(), where);
    driver.release(at, 1);

    // The tap before the hold plus 30 presses make 31 notes, so the last one has to be the first
    // of the carol again.
    Names again = carol;
    again.push_back("G");
    EXPECT_EQ(notesHeard(), again);
    driver.wait(3s);
    EXPECT_FALSE(held.visible()) << "a character that is let go falls behind the keyboard";
}

TEST_F(ChristmasPiano, TheFirstVisitShowsTheHintAndTheNextDoesNot) {
    start(true);
    driver.tap(on(3));
    driver.wait(3s);
    const Clip waiting = risen().at(0), hand = driver.find("hand_exp");
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand.position(), waiting.position());
    const Point top = waiting.position();

    // While the hint waits for its character to be touched, keys still sound but raise nobody:
    // three notes, one character.
    driver.tap(on(5));
    driver.tap(on(3));
    driver.wait(2s);
    EXPECT_THAT(risen(), ElementsAre(waiting));
    EXPECT_EQ(waiting.position(), top);
    EXPECT_EQ(notesHeard().size(), 3U);

    driver.tap(touchPointOf(waiting));
    EXPECT_FALSE(driver.find("hand_exp"));
    driver.tap(on(5));
    driver.wait(300ms);
    EXPECT_EQ(risen().size(), 2U);

    leave();
    EXPECT_EQ(driver.platform().input.mode(), InputMode::TouchPoint) << "the whole app keeps to touch points";
    play();
    driver.tap(on(3));
    driver.wait(4s);
    EXPECT_FALSE(driver.find("hand_exp"));
    EXPECT_THAT(risen(), IsEmpty()) << "without the hint, the character falls back";
}

TEST_F(ChristmasPiano, AVoiceNeverDoublesAndSoundsAgainOnceTheShellHasSilencedIt) {
    // By slot, of the characters of the odd keys.
    const char* oddVoices[] = {"WooHooCartoon3", "LaughBoy3", "LaughBoy7", "LaughMan7", "hohoho", "YipeeMan1"};
    start();
    driver.tap(on(1));
    driver.wait(600ms);
    const Clip character = risen().at(0);
    // Three quick touches fall within one voice, so the count stays at one.
    for (int touch = 0; touch < 3; ++touch) driver.tap(touchPointOf(character));
    EXPECT_EQ(voicesHeard(), 1);
    EXPECT_TRUE(driver.heard(oddVoices[character.name()[6] - '1'])) << character.name();

    // The device key comes while the character is held. The voice it cuts off must not count as
    // still sounding, or the next touch would stay silent.
    driver.press(touchPointOf(character));
    driver.key(DeviceKey::Other);
    driver.release(touchPointOf(character));
    driver.tap(touchPointOf(character));
    EXPECT_EQ(voicesHeard(), 2);
}

TEST_F(ChristmasPiano, AKeyRaisesACharacterAgainEachTimeTheOneBeforeHasFallen) {
    start();
    for (int touch = 1; touch <= 8; ++touch) {
        driver.tap(on(4));
        driver.tick();
        ASSERT_EQ(risen().size(), 1U) << touch;
        // Waiting until none is left proves that the single character of the next round was raised
        // by its own tap.
        driver.await("it to fall", [&] { return risen().empty(); });
    }
}

TEST_F(ChristmasPiano, AKeyWhoseCharactersAreAllShownElsewherePlaysItsNoteAlone) {
    // Every character of keys 1 and 2 becomes an elf, while key and slot stay: `anim2_3_` keeps
    // its start and ends in `elf`. Once key 1 has raised the elf, key 2 has nobody left to show.
    rewriteArt(std::regex("name=\"anim([12])_(\\d)_[a-z]+\""), "name=\"anim$1_$2_elf\"");
    start();

    driver.tap(on(1));
    driver.tap(on(2));
    driver.tick();
    EXPECT_EQ(notesHeard().size(), 2U);
    ASSERT_EQ(risen().size(), 1U);
    EXPECT_TRUE(risen()[0].name().starts_with("anim1_"));

    driver.await(
        "the elf to fall", [&] { return risen().empty(); }, 5s);
    // The same key that had only its note before now raises its own elf, since the other has
    // fallen.
    driver.tap(on(2));
    driver.tick();
    ASSERT_EQ(risen().size(), 1U);
    EXPECT_TRUE(risen()[0].name().starts_with("anim2_"));
}

TEST_F(ChristmasPiano, ArtThatLacksAPartLeadsBackToTheMenu) {
    // Each entry is the start of a name, so `anim7_4_` matches whoever has that slot. The log must
    // name the part that was not found.
    for (const std::string part : {"hand_exp", "alphaMC", "anim7_4_", "key6"}) {
        SCOPED_TRACE(part);
        const Clip button = rewriteArt(std::regex("name=\"" + part), "name=\"lost");
        driver.logLines.clear();
        driver.tap(button);
        driver.wait(1s);
        EXPECT_TRUE(onMainPanel(driver));
        EXPECT_THAT(driver.logLines, ::testing::Contains(::testing::HasSubstr(part)));
    }
}

} // namespace
} // namespace wt::test
