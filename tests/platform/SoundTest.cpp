/*
 * Checks how sounds start, report their position and end, first through the bench with its
 * simulated time and then on the mixer alone, sample by sample. A channel gives two notices:
 * onComplete for a natural end only, and onOver for any end, with the way it came about.
 */
#include "platform/sound/Mixer.h"
#include "support/Bench.h"

namespace wt::test {
namespace {

struct Sounds : ::testing::Test, Bench {
    Sounds() { appFolder.put("it's a & b.mp3", beep(1)); }
    const File second = appFile("it's a & b.mp3");
};

TEST_F(Sounds, CompletionComesOnlyAtANaturalEnd) {
    Names notices;
    const auto watch = [&](const std::string& name, const Channel& channel) {
        scope.onComplete(channel, [&, name] { notices.push_back(name + " completed"); });
        scope.onOver(channel, [&, name](SoundEnd how) {
            // The words stand in the order of the SoundEnd values, which index the array; the two
            // have to change together.
            notices.push_back(name + std::array{" ended", " stopped", " failed"}[int(how)]);
        });
        return channel;
    };
    const Channel whole = watch("whole", scope.play(second)), cut = watch("cut", scope.play(second));
    const Channel missing = watch("missing", scope.play(appFile("none.mp3")));
    watch("looped", platform.sound.play(second, {.plays = 3}));
    EXPECT_THAT(notices, IsEmpty());
    wait(400ms);
    cut.stop();
    wait(1s);
    platform.sound.stopAll();
    // The channel ended long ago. A listener that comes this late is still told that it is over,
    // but not that it completed.
    watch("late", whole);
    wait(5s);
    EXPECT_THAT(notices, ElementsAre("missing failed", "cut stopped", "whole completed", "whole ended",
                                     "looped stopped", "late ended"));
    EXPECT_EQ(std::tuple(whole.position(), cut.position(), missing.position()), std::tuple(1000ms, 400ms, 0ms));
}

TEST_F(Sounds, ThePositionIncludesItsOffsetAndRunsWhileFramesStand) {
    const Channel channel = scope.play(second, {.from = 250ms, .plays = 2});
    scope.setFrameRate(0);
    wait(10ms);
    EXPECT_EQ(channel.position(), 260ms);
    wait(800ms);
    // The first play runs from 250 to 1000 ms and so takes 750. At 810 ms the second has run for
    // 60, again from the offset: 250 + 60 = 310.
    EXPECT_EQ(channel.position(), 310ms);
    wait(700ms);
    EXPECT_FALSE(channel.playing());
}

TEST_F(Sounds, ASoundOnATimelineFollowsItsFramesAndEndsWithItsArt) {
    const Clip clip = show(Movie(48).soundAt(1, beep(2), true));
    const auto playing = [&] { return platform.sound.channelCount(); };
    tick(2);
    EXPECT_EQ(playing(), 1);
    clip.stop();
    // The sound is tied to the frames: stopping the clip ends it, and playing on brings it back.
    EXPECT_EQ(playing(), 0);
    clip.play();
    tick();
    EXPECT_EQ(playing(), 1);
    clip.unload();
    EXPECT_EQ(playing(), 0);
}

TEST(Mixing, VoicesAddUpAtTheirVolumesAndLoopWithoutAGap) {
    const auto mp3 = std::make_shared<const std::string>(beep(0.2));
    const auto mixed = [&](const std::vector<double>& volumes, int plays) {
        Mixer mixer;
        for (const double volume : volumes) {
            const auto voice = std::make_shared<Mixer::Voice>();
            voice->mp3 = Mp3::open(mp3);
            voice->playsLeft = plays;
            voice->volume = volume;
            mixer.add(voice);
        }
        std::vector<std::int16_t> out(sampleRate * speakerChannels / 2);
        // The length must be a multiple of 2100, or the last subspan would reach past the end.
        for (std::size_t at = 0; at < out.size(); at += 2100) mixer.mix(std::span(out).subspan(at, 2100));
        return out;
    };
    const auto one = mixed({1}, 1), two = mixed({1, 0.5}, 2);
    // One lap is a fifth of a second, the length of the beep, so i + lap is the same place in the
    // second play. There the looped voices must sound again, within a wider tolerance, and the
    // single one must be silent.
    constexpr std::size_t lap = sampleRate * speakerChannels / 5;
    EXPECT_GT(std::ranges::max(one), 4000);
    for (std::size_t i = 0; i < lap; i += 97) {
        ASSERT_NEAR(two[i], one[i] * 1.5, 2);
        ASSERT_NEAR(two[i + lap], one[i] * 1.5, 200);
        ASSERT_EQ(one[i + lap], 0);
    }
}

TEST(Mixing, AVolumeSetDuringAPlayAppliesFromTheNextBuffer) {
    const auto mp3 = std::make_shared<const std::string>(beep(0.2));
    constexpr std::size_t buffer = 2100, buffers = 8;
    const auto mixed = [&](double laterVolume) {
        Mixer mixer;
        const auto voice = std::make_shared<Mixer::Voice>();
        voice->mp3 = Mp3::open(mp3);
        mixer.add(voice);
        std::vector<std::int16_t> out(buffer * buffers);
        for (std::size_t at = 0; at < out.size(); at += buffer) {
            // The change comes before the fifth of eight buffers is mixed, so the first four must
            // stay as they were.
            if (at == buffer * buffers / 2) voice->volume = laterVolume;
            mixer.mix(std::span(out).subspan(at, buffer));
        }
        return out;
    };
    const auto full = mixed(1), quieter = mixed(0.25);
    for (std::size_t i = 0; i < full.size(); i += 31)
        ASSERT_NEAR(quieter[i], i < buffer * buffers / 2 ? full[i] : full[i] * 0.25, 2) << i;
    // Without a loud sample somewhere, two silent mixes would pass the comparison above.
    EXPECT_GT(std::ranges::max(full), 4000);
}

} // namespace
} // namespace wt::test
