/*
 * Plays the flower piano through a simulated app and checks its tuning, its petals, its timed
 * playback and the events it raises. The fixture opens the game from the menu, and `choose` then
 * taps a leaf and keeps the flower that appears, so it has to run before `petal` can find
 * anything. What the tests expect is read from the driver's growing records of sounds and events.
 * `choose` empties the sounds once the flower is there, while the events run on from the start of
 * the test.
 */
#include "drive/Menu.h"
#include "gameASFiles/flowerpiano/Melodies.h"
#include "platform/sound/Mp3.h"
#include "support/Bench.h"

namespace wt::test {
namespace {

using namespace drive;

struct FlowerPiano : ::testing::Test {
    FlowerPiano() {
        openFromMenu(app, "VazozozOrudir");
        app.tap(app.awaitClip("btn1"));
    }
    void choose(const std::string& leaf, const std::string& flowerName = "flower3") {
        app.tap(app.find(leaf));
        flower = app.awaitClip(flowerName);
        app.sounds.clear();
    }
    Clip petal(int number) const { return flower.child(numbered("note", number)); }
    // Cuts the note out of each path, in the order of playing: "/Note C+.mp3" gives "C+". Sounds
    // without "/Note " in their path are passed over.
    Names notesHeard() const {
        Names notes;
        for (const auto& sound : app.sounds)
            if (contains(sound.path, "/Note ")) notes.push_back(split(split(sound.path, "/Note ")[1], ".")[0]);
        return notes;
    }
    void playMary() {
        for (const int value : flowerpiano::melodies()[1].notes) app.tap(petal(value));
    }
    long raised(const std::string& event) const { return std::ranges::count(app.events, event, &Driver::Event::name); }
    long timesHeard(std::string_view name) const {
        return std::ranges::count_if(app.sounds, [name](const auto& sound) { return contains(sound.path, name); });
    }

    Driver app;
    Clip flower;
};

/// The strongest pitch within a semitone of `hertz`, or of the octave below it, in cents from `hertz`.
int centsOff(const std::string& mp3, double hertz) {
    // Room for half a second of interleaved samples. They start as zeros, so a shorter recording
    // is followed by silence.
    std::vector<std::int16_t> samples(sampleRate / 2 * speakerChannels);
    Mp3::open(std::make_shared<std::string>(mp3))->read(samples);
    std::pair<double, int> best;
    for (const int octave : {0, -1200}) {
        // The octave below stays in the result: a recording an octave too low returns about -1200
        // and fails the test's limit of 8. In silence every power is 0 and the tie goes to the
        // larger cents, which gives 100 and fails too.
        for (int cents = octave - 100; cents <= octave + 100; cents += 4) {
            const double twiceCosine =
                2 * std::cos(2 * std::numbers::pi * hertz * std::exp2(cents / 1200.0) / sampleRate);
            // Goertzel's recurrence needs only its last two terms. The step of `speakerChannels`
            // keeps it to the first channel.
            double last = 0, before = 0;
            for (std::size_t i = 0; i < samples.size(); i += speakerChannels)
                before = std::exchange(last, samples[i] + twiceCosine * last - before);
            // The power of this one frequency, whatever its phase. Pairs compare by power first,
            // so the cents of the strongest candidate survive.
            best = std::max(best, {last * last + before * before - twiceCosine * last * before, cents});
        }
    }
    return best.second;
}

TEST_F(FlowerPiano, TheNotesAreInTune) {
    // The pitches are MIDI numbers, where 69 is the A of 440 Hz; 60 gives 440 * 2^(-9/12), about
    // 261.6 Hz. Note values count up from 1 beside them.
    for (int value = 1; const int pitch : {60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 81, 83, 84}) {
        const std::string mp3 = app.platform().files.read(flowerpiano::noteSound(value++)).value();
        EXPECT_LE(std::abs(centsOff(mp3, 440 * std::exp2((pitch - 69) / 12.0))), 8) << pitch;
    }
}

TEST_F(FlowerPiano, OnlyTheDuePetalSoundsAndHighValuesAreAnOctaveUp) {
    choose("leaf2");
    const Rect screen = app.screen(), bounds = flower.stageBounds();
    EXPECT_NEAR(flower.height(), 0.9 * screen.height, 0.5);
    EXPECT_LT(distance(bounds.centre(), screen.centre()), 0.05 * screen.height) << "the flower fills the middle";
    // Eight taps give five notes. The 1, the first 2 and the fourth 8 are not due and stay silent,
    // and petals 2 and 3 sound as D+ and E+.
    for (const int number : {1, 8, 8, 2, 8, 8, 2, 3}) app.tap(petal(number));
    EXPECT_THAT(notesHeard(), ElementsAre("C+", "C+", "C+", "D+", "E+"));
    EXPECT_TRUE(flower.child("note3played").playing());
}

TEST_F(FlowerPiano, FreePlayTakesSeveralFingersTouchingAndSliding) {
    choose("leaf5", "flower4");
    const auto on = [&](int number) { return app.touchPoint(petal(number)).value(); };
    app.press(on(1), 0);
    app.press(on(3), 1);
    app.move(on(8), 1);
    // Still on petal 8, so this move must not add a fourth note.
    app.move(on(8) + Point{3, 3}, 1);
    app.tick();
    EXPECT_THAT(notesHeard(), ElementsAre("C", "E", "C+"));
    for (const char* played : {"note1played", "note3played", "note8played"})
        EXPECT_TRUE(flower.child(played).playing()) << played;
}

TEST_F(FlowerPiano, AutoPlayKeepsRealTimeAndEndsOnTheReplayPanel) {
    choose("leaf3");
    app.tap(app.find("loopSound"));
    EXPECT_TRUE(flower.child("eyeLoop").visible() && !flower.child("eye").visible());
    app.awaitClip("replay");
    const auto& times = flowerpiano::melodies()[3].times;
    // Has to hold before the loop, which uses one index for both lists.
    ASSERT_EQ(app.sounds.size(), times.size());
    // Both sides are measured from the first note, so the delay before the song starts does not
    // matter.
    for (std::size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR((app.sounds[i].time - app.sounds[0].time) / 1.0s, times[i] - times[0], 0.006);
    EXPECT_NEAR((app.now() - app.sounds.back().time) / 1.0s, 2.5, 0.1);
    EXPECT_FALSE(app.find("btnhome"));

    app.tap(app.find("btnreplay"));
    EXPECT_EQ(petal(5).frame(), 2);
    EXPECT_EQ(raised("Song Looped"), 1);
    EXPECT_EQ(raised("Game Level Complete"), 1);
}

TEST_F(FlowerPiano, TheListenBackSpendsTheLoopEventAndLeavingDropsTheReplayPanel) {
    choose("leaf1");
    playMary();
    // Nothing clears the sounds after `choose`, so the count takes in the notes tapped by
    // `playMary` as well as their playback.
    app.await("the listen-back", [&] { return notesHeard().size() == 52; });
    EXPECT_TRUE(app.heard("Cheerkids2"));
    app.tap(app.find("loopSound"));
    // Longer than the 2.5 s between the last note and the replay panel in auto play, so a panel
    // still on its way would have shown.
    app.wait(4s);
    EXPECT_FALSE(app.find("replay"));
    EXPECT_EQ(raised("Song Looped"), 0);
}

TEST_F(FlowerPiano, ALoopPressDuringTheConfettiIsUndoneAtItsEnd) {
    choose("leaf1");
    playMary();
    app.tap(app.find("loopSound"));
    EXPECT_EQ(app.find("loopSound").frame(), 2);
    app.wait(3s);
    EXPECT_EQ(app.find("loopSound").frame(), 1);
    EXPECT_EQ(petal(3).frame(), 2);
}

TEST_F(FlowerPiano, TheLeafTappedLastOpensOnce) {
    app.tap(app.find("leaf0"));
    const Point at = app.touchPoint(app.find("leaf1")).value();
    // Pressed and released directly, so that the second leaf is touched before the first has
    // opened its flower. Both touches raise their event and sound, but a single flower opens, with
    // the second leaf's song.
    app.press(at);
    app.release(at);
    flower = app.awaitClip("flower3");
    EXPECT_EQ(raised("Category Opened"), 2);
    EXPECT_EQ(timesHeard("LeafFlower"), 2);
    EXPECT_EQ(timesHeard("FlowerOpen"), 1);
    EXPECT_EQ(petal(3).frame(), 2);
}

} // namespace
} // namespace wt::test
