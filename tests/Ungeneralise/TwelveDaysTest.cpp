/*
 * Checks the song of the twelve days at three levels. The timetable is first polled as plain data,
 * against the day order and change ticks worked out here and against the song's lyric lines. Then
 * the built song is opened through its host and run on the bench's clock, and each change of the
 * root's frame is noted for comparison with the same lists. The last fixture drives the song class
 * directly and moves its vocal to chosen ticks, to reach single figures and skipped ticks. A tick
 * is half a second of the vocal throughout.
 */
#include "Ungeneralise/christmas/ChristmasSongs.h"
#include "content/music/Song.h"
#include "kit/Loading.h"
#include "kit/Watchers.h"
#include "packs/PackLayout.h"
#include "player/PlayerBench.h"
#include "player/SongClassHost.h"

namespace wt::test {
namespace {

using namespace twelvedays;

const std::string pack = "Christmas_Purchase";
constexpr const char* vocalFile = "Music/12DAYS_VOCAL_211014.mp3";
/// The tick at which the timer stops; the vocal must run past it.
constexpr int lastTick = 535;

/// Every day and then the days before it, down to the first: what the screen shows in the whole song.
std::vector<int> daysInOrder() {
    // Three days would give 1, then 2 1, then 3 2 1; the twelve give 78 entries.
    std::vector<int> shown;
    for (int day = 1; day <= days; ++day)
        for (int back = day; back >= 1; --back) shown.push_back(back);
    return shown;
}

/// The ticks at which the scene changes, in the order of `daysInOrder`; the first is the song's start.
std::vector<int> changeTicks() {
    std::vector<int> ticks;
    for (int day = 1; day <= days; ++day) {
        // A day's countdown has to hold one tick fewer than the day's number, so none for day 1,
        // or this list would not pair up with `daysInOrder` entry by entry.
        ticks.push_back(setUpTick(day));
        std::ranges::copy(countdown(day), std::back_inserter(ticks));
    }
    return ticks;
}

TEST(TwelveDaysTimetable, HasARowForEachTickItActsOnAndActsFirstThenShowsTheLineThenClears) {
    std::map<std::string, int> kinds;
    for (const auto& [tick, steps] : timetable()) {
        std::vector<std::size_t> order;
        for (const Step& step : steps) {
            // The variant's index serves twice: as the sort key that checks the order within a
            // row, and as the place of the name to count under.
            order.push_back(step.index());
            kinds[std::array{"set-up", "play-back", "line", "clearing", "stop"}[step.index()]]++;
        }
        EXPECT_TRUE(std::ranges::is_sorted(order)) << "at tick " << tick;
    }
    EXPECT_EQ(timetable().size(), 184u);
    // Day 1 has no set-up row, as the song's start shows it, which leaves 11. The play-backs are 1
    // + 2 + ... + 11 = 66. Each of these 77 changes needs the latch cleared before it, and one
    // more clearing at the end makes 78.
    EXPECT_EQ(kinds, (std::map<std::string, int>{
                         {"set-up", 11}, {"play-back", 66}, {"line", 71}, {"clearing", 78}, {"stop", 1}}));
    EXPECT_TRUE(std::holds_alternative<step::StopTimer>(timetable().at(lastTick).back()));
}

/// Polls the timetable five times a tick, as the song's timer does, with a latch.
TEST(TwelveDaysTimetable, LetsEverySetUpAndPlayBackActExactlyOnce) {
    bool latched = true; // by the song's start
    std::vector<int> shown = {1};
    std::vector<int> actedAt = {0};
    for (int tick = 0; tick <= lastTick; ++tick)
        for (int poll = 0; poll < 5; ++poll) {
            const auto row = timetable().find(tick);
            if (row == timetable().end()) continue;
            for (const Step& step : row->second) {
                // The exchange returns the old latch and leaves it set, so only the first poll
                // after a clearing acts. With a clearing at 132, the first poll at 133 shows day 4
                // and the other four return early. An act and a clearing in one row would break
                // this, because every poll of that tick would act and clear again.
                const auto act = [&](int day) {
                    if (std::exchange(latched, true)) return;
                    shown.push_back(day);
                    actedAt.push_back(tick);
                };
                if (const auto* setUp = std::get_if<step::SetUp>(&step)) act(setUp->day);
                if (const auto* playBack = std::get_if<step::PlayBack>(&step)) act(playBack->day);
                if (std::holds_alternative<step::ClearLatch>(step)) latched = false;
            }
        }
    EXPECT_EQ(shown, daysInOrder());
    EXPECT_EQ(actedAt, changeTicks());
    EXPECT_FALSE(latched) << "the last clearing lets a replay start";
}

TEST(TwelveDaysTimetable, ShowsTheLinesThatAreSungAtTheirTicksAndEachWipeEndsInTimeForTheNext) {
    const content::Song song = content::Song::load("twelvedays");
    std::vector<const content::Song::Line*> sung;
    for (const auto& line : song.lines())
        if (!line.text.empty()) sung.push_back(&line);
    std::vector<const LyricRow*> rows, pauses;
    // A row whose text is a single space is a pause. It has no counterpart among the sung lines,
    // so it must stay out of the pairing by index below.
    for (const LyricRow& row : lyricRows) (row.text == " " ? pauses : rows).push_back(&row);

    ASSERT_EQ(rows.size(), sung.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]->text);
        EXPECT_EQ(rows[i]->text, sung[i]->text);
        // The small addend keeps a start that is stored a hair under a half second in its own
        // tick: 4.4999999 s gives 8.9999998, which would otherwise floor to 8 and not 9.
        EXPECT_EQ(rows[i]->tick, int(std::floor(2 * sung[i]->start + 1e-6)));
        EXPECT_NEAR(rows[i]->ending - rows[i]->starting, sung[i]->end - sung[i]->start, 1e-3);
    }
    EXPECT_THAT(pauses, ::testing::SizeIs(4));
    // The wipe begins at the first poll of its tick, up to 100 ms late, and the next row must still find a poll
    // of its own tick after the wipe and its last frame.
    for (std::size_t i = 0; i + 1 < lyricRows.size(); ++i) {
        const LyricRow &row = lyricRows[i], &next = lyricRows[i + 1];
        // For rows four ticks apart the wipe must take less than 2 + 0.4 - 0.1 - 1/24, about 2.26
        // s. The 0.4 is the fifth and last poll of the next row's tick.
        EXPECT_LT(row.tick * 0.5 + 0.1 + (row.ending - row.starting) + 1.0 / 24, next.tick * 0.5 + 0.4) << row.text;
    }
    // Tick 535 falls at 267.5 s, so this leaves the timer at least half a second of vocal to reach
    // it.
    EXPECT_GE(song.seconds(), 268) << "the vocal runs past tick " << lastTick;
}

std::string built(const std::string& path) {
    // The pack's name stands twice in the path, as a folder within itself. When the read gives no
    // value the result is an empty string, so a failure shows only later, where the art or the
    // sound is used.
    return readWholeFile(builtContent("packs/" + pack + "/" + pack + "/" + path)).value_or("");
}

/// The song as the content builder made it, in the download folder.
struct TwelveDaysBench : PlayerBench {
    // The files are put in place by this base, so they are there before the constructor of a
    // derived fixture opens or loads the song.
    explicit TwelveDaysBench(PixelSize size = {1280, 720}) : PlayerBench(size) {
        download(pack + "/SWF/twelvedays.art", built("SWF/twelvedays.art"));
        download(pack + "/" + vocalFile, built(vocalFile));
        for (const Day& day : dayFacts)
            for (const std::string_view name : day.sounds) {
                const std::string sound = fmt::format("sounds/{}.mp3", name);
                download(pack + "/" + sound, built(sound));
            }
    }
};

/// Played through the host, as the Christmas page plays it.
struct TwelveDays : ::testing::Test, TwelveDaysBench {
    TwelveDays() {
        define<SongClassHost>(scenes::songClass, christmasSongs);
        openFirstOf({{pack, "twelvedays", "", "christmas", "1-LoadNRUngeneralise"}});
        root = shown("twelvedays");
        started = scope.now();
    }
    /// Seconds of the song, which does not count a pause.
    double songTime() const { return (scope.now() - started - paused).count() / 1000; }
    /// Until the scene changes, or the time has passed; a tick is half a second.
    void untilTick(double tick) {
        // The frame is compared once every 100 ms, so a change is noted up to that much late, and
        // two changes within one step would count as one.
        while (songTime() < tick / 2) {
            const int frame = root.frame();
            wait(100ms);
            if (root.frame() != frame) changes.push_back({root.frame(), songTime(), root.y()});
        }
    }

    Clip root;
    Millis started{0}, paused{0};
    struct Change {
        int day;
        double time; ///< s of the song
        double y;    ///< of the root
    };
    std::vector<Change> changes;
};

TEST_F(TwelveDays, ItsArtHasEveryClipFrameAndSoundThatTheDaysName) {
    ASSERT_EQ(scene(), scenes::songClass) << "the song has every clip that its days name";
    Clip art;
    // This copy is loaded apart from the song's root, so the loop can step through its frames
    // without moving the song that is open.
    scope.loadArt(artFile(downloadFolder() / pack / "SWF" / "twelvedays"), [&](const Clip& loaded) { art = loaded; });
    wait(1ms);
    ASSERT_TRUE(art);
    for (int day = 1; day <= days; ++day) {
        SCOPED_TRACE(fmt::format("day {}", day));
        // A scope for each day, which ends before the next day's frame is shown, so one day's
        // arming does not pile up on another's.
        Scope visit(scope);
        art.gotoAndStop(day);
        const Clip sceneClip = art.need(dayFacts[std::size_t(day - 1)].clip);
        const Rect backdrop = sceneClip.childAt(0).bounds(), whole = sceneClip.bounds();
        EXPECT_EQ(std::tuple(whole.x, whole.y, whole.width, whole.height),
                  std::tuple(backdrop.x, backdrop.y, backdrop.width, backdrop.height))
            << "it is fitted by its bounds, so nothing may stick out of its backdrop";
        SongScene shown(visit, sceneClip, {});
        // The lambda hands back a plain play for whatever number it is given, since only the clips
        // and their lengths are checked here.
        armDay(day, shown, [](int) { return deeds::play; }, {1280, 720});
        EXPECT_TRUE(shown.complete()) << "every clip is there, and long enough for the frames that its rules name";
        for (const Clip& hint : sceneClip.children())
            if (contains(hint.name(), "Arrow")) EXPECT_GE(hint.frameCount(), 61) << "where play-backs leave it";
        for (const std::string_view name : dayFacts[std::size_t(day - 1)].sounds)
            EXPECT_TRUE(platform.sound.length(downloadFolder() / pack / "sounds" / fmt::format("{}.mp3", name)))
                << name;
    }
    art.gotoAndStop(3);
    // Thirty frames at 24 a second last 1.25 s, while the jump, 600 ms up and as long down, takes
    // about 1.2 s.
    EXPECT_GE(art.child("TDOC_Scene3/rightHen").frameCount(), 30) << "its jump is over before it takes a tap";
    EXPECT_GE(platform.sound.length(downloadFolder() / pack / vocalFile).value_or(0ms), 268s);
}

TEST_F(TwelveDays, ShowsEveryDayAndEveryPlayBackAtItsTickAndReplays) {
    untilTick(lastTick + 2);
    std::vector<int> days = {1};
    for (const Change& change : changes) days.push_back(change.day);
    EXPECT_EQ(days, daysInOrder());
    const std::vector<int> ticks = changeTicks();
    // The first tick is the song's start, which is no change, hence the shift by one. A change at
    // tick 133 is expected at 66.5 + 0.1 s and accepted from 66.45 to 66.75, which covers the 100
    // ms step of both the song's polls and `untilTick`.
    for (std::size_t i = 0; i < changes.size() && i + 1 < ticks.size(); ++i)
        EXPECT_NEAR(changes[i].time, ticks[i + 1] / 2.0 + 0.1, 0.15) << "change " << i + 1;

    // A scene 4:3 and W wide leaves 240 pixels to share out above and below at 16:9.
    // The first showing of a day is its set-up, and the last a play-back.
    const auto yOf = [&](int day, bool live) {
        std::vector<double> ys;
        for (const Change& change : changes)
            if (change.day == day) ys.push_back(change.y);
        // NAN equals nothing, so a day that was never shown fails its comparison instead of
        // passing by chance.
        return ys.empty() ? NAN : live ? ys.front() : ys.back();
    };
    // At 1280 wide the scene is 960 high, 240 more than the screen. The set-up moves it up by
    // about 184.6 pixels and the play-backs by 150.
    EXPECT_DOUBLE_EQ(yOf(6, true), -240 / 1.3);
    EXPECT_DOUBLE_EQ(yOf(6, false), -240 / 1.6) << "its play-backs place it by a rule of their own";
    EXPECT_DOUBLE_EQ(yOf(9, true), 0);
    EXPECT_DOUBLE_EQ(yOf(9, false), 0);
    EXPECT_DOUBLE_EQ(yOf(11, false), yOf(12, true)) << "its play-back keeps the place of the day after";

    wait(5s);
    ASSERT_TRUE(shown("finishVw")) << "the end view comes when the vocal ends";
    EXPECT_EQ(root.frame(), 1);
    for (int replay = 0; replay < 2; ++replay) {
        SCOPED_TRACE(replay);
        // The first round starts from the end view reached above. The second comes 18 s into a
        // replay, and 260 s more make 278, past the end of the vocal.
        if (replay > 0) wait(260s);
        tapOn(shown("finishVw").child("btnreplay"));
        EXPECT_FALSE(shown("finishVw") || shown("cover"));
        EXPECT_TRUE(shown("btnhome") && shown("btnPause"));
        EXPECT_EQ(root.child("TDOC_Scene1/tdocsc1Arrow").frame(), 61) << "the first day's hint does not point again";
        wait(17s);
        EXPECT_EQ(root.frame(), 1);
        wait(1s);
        EXPECT_EQ(root.frame(), 2) << "the timetable runs again from tick 0";
    }
    tapOn(shown("btnhome"));
    EXPECT_EQ(std::tuple(scene(), platform.sound.channelCount()), std::tuple(scenes::mainPanel, 0));
}

TEST_F(TwelveDays, APauseLeavesItsTimerRunningAndTheDaysKeepToTheVocal) {
    wait(10s);
    // Counted before the pause, so that a timer stopped by pausing would show as a smaller number.
    const int timers = platform.census().timers;
    tapOn(shown("btnPause"));
    wait(3s);
    EXPECT_EQ(scope.frameRate(), 0);
    EXPECT_EQ(platform.census().timers, timers) << "the song's timer still polls";
    tapOn(shown("btnResume"));
    // The vocal stood still for these 3 s while the bench's clock did not; from here `songTime`
    // leaves them out.
    paused = 3s;
    EXPECT_EQ(scope.frameRate(), 24);
    untilTick(setUpTick(2) + 1);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front().day, 2);
    EXPECT_NEAR(changes.front().time, setUpTick(2) / 2.0 + 0.1, 0.15);
}

TEST_F(TwelveDays, HomeFromAnyStateLeavesNothingBehind) {
    // This leaves the song paused; the state that goes on has to tap the resume button itself.
    const auto pauseFor = [this](Millis time) {
        tapOn(shown("btnPause"));
        wait(time);
    };
    const std::pair<const char*, std::function<void()>> states[] = {
        {"on the first day", [] {}},
        {"while a day is live", [this] { wait(60s); }},
        {"in a play-back", [this] { wait(73s); }},
        {"paused", [&] { pauseFor(1s); }},
        {"resumed",
         [&] {
             pauseFor(30ms);
             tapOn(shown("btnResume"));
         }},
        {"at the end view", [this] { wait(275s); }},
    };
    // Each round opens the song afresh, since the one before it ended on the main panel.
    for (const auto& [state, reach] : states) {
        SCOPED_TRACE(state);
        openFirstOf({{pack, "twelvedays", "", "christmas", "1-LoadNRUngeneralise"}});
        wait(1s);
        reach();
        const Clip endView = shown("finishVw"), home = endView ? endView.child("btnhome") : shown("btnhome");
        // A paused song is resumed before going home, and the home button is then looked up again,
        // because the first lookup was made during the pause. At the end view it is that view's
        // own button that counts.
        if (shown("btnResume")) tapOn(shown("btnResume"));
        tapOn(endView ? home : shown("btnhome"));
        wait(100ms);
        const Platform::Census left = platform.census();
        EXPECT_EQ(std::tuple(scene(), scope.frameRate(), left.channels, left.timers, left.tweens),
                  std::tuple(scenes::mainPanel, 24, 0, 0, 0));
    }
}

TEST_F(TwelveDays, ATapSoundThatIsPlayingAtHomePlaysOut) {
    wait(1s);
    const Clip partridge = shallowestChild(root, "Partridge");
    ASSERT_TRUE(partridge);
    tap(partridge.stageBounds().centre());
    wait(200ms); // its sound starts on the clip's second frame
    ASSERT_EQ(platform.census().channels, 2) << "the vocal and the partridge";
    tapOn(shown("btnhome"));
    wait(50ms);
    // The one channel left is the partridge: going home stops the vocal but not a sound that a tap
    // started.
    EXPECT_EQ(std::pair(scene(), platform.census().channels), std::pair(scenes::mainPanel, 1));
    wait(10s);
    EXPECT_EQ(platform.census().channels, 0) << "and then it ends, as any sound does";
}

/// The song class by itself, on a vocal that a test can move on as a long stall would.
struct TwelveDaysAlone : ::testing::Test, TwelveDaysBench {
    TwelveDaysAlone() {
        // The callback runs during the short wait below, when the members are already built. The
        // root goes on the stage before the song takes it over.
        scope.loadArt(artFile(downloadFolder() / pack / "SWF" / "twelvedays"), [this](const Clip& loaded) {
            root = loaded;
            stage.add(root);
            song.loadRhyme(root, "twelvedays");
        });
        wait(1ms);
    }
    /// As a resume does, from this tick of the vocal; the song's clock follows the new play.
    void jumpTo(double tick, bool stopping = true) {
        // The old play is stopped before its channel is overwritten. Without `stopping` it sounds
        // on beside the new one, so its end can still bring the end view. Tick 112.5 starts the
        // new play at 56.25 s.
        SongClass::Vocal& vocal = song.vocal();
        if (stopping) vocal.sound_channel_rhyme.stop();
        vocal.sound_channel_rhyme = scope.play(vocal._sound, {.from = Millis(tick * 500)});
    }

    /// From the tick before a day's set-up, which lets it act.
    void liveOn(int day) {
        // Half a tick early is 250 ms before the set-up, and the wait ends 450 ms after its tick
        // begins. Starting right on the tick would skip the clearing before it, and the latch
        // would keep the day from being shown.
        jumpTo(setUpTick(day) - 0.5);
        wait(700ms);
    }
    Clip figure(std::string_view name) const { return shallowestChild(root, name); }
    // Within this fixture the name hides the `tapOn` that takes a clip, so its tests use `tap` for
    // those. A failed assertion returns from this helper only, and the calling test goes on.
    void tapOn(std::string_view name) {
        const Clip clip = figure(name);
        ASSERT_TRUE(clip) << name;
        tap(clip.stageBounds().centre());
    }
    bool heard(std::string_view name) const {
        return std::ranges::any_of(sounds, [&](const std::string& path) { return contains(path, name); });
    }

    Clip root;
    DocClasstwelvedays song{scope};
};

TEST_F(TwelveDaysAlone, TheFiguresThatDoMoreThanPlayOnce) {
    constexpr Millis frame = 1000ms / 24;
    // The checks share one song and run in this order. The first counts its wait from the song's
    // start, so it has to stay first; the others move the vocal to where they need it.
    const std::pair<const char*, std::function<void()>> figures[] = {
        {"the love birds take their cloud along",
         [this] {
             wait(500ms * setUpTick(2) + 200ms); // the first day is live from the start
             const Clip cloud = figure("loveCloud");
             // The cloud gets at most 240 frames, 10 s, to come to rest, so a cloud that never
             // stops fails the assertion below and does not hang the test.
             for (int f = 0; f < 240 && cloud.playing(); ++f) tick();
             ASSERT_EQ(std::pair(root.frame(), cloud.frame()), std::pair(2, 1)) << "the cloud has come to rest";
             tapOn("loveBirds");
             tick(2);
             EXPECT_TRUE(figure("loveBirds").playing() && cloud.playing());
         }},
        {"the clouds drift left and come round again",
         [this] {
             liveOn(5);
             const Clip cloud = figure("bottomCloud");
             const int day = root.frame();
             bool cameRound = false;
             // The drift goes left, so x falls on each frame until the cloud is put back on the
             // right; a larger x than before is the sign of that. The loop also ends if the day
             // changes or the clip goes.
             for (double x = cloud.x(); !cameRound && cloud && root.frame() == day; x = cloud.x()) {
                 tick();
                 ASSERT_NE(cloud.x(), x) << "it drifts";
                 cameRound = cloud && cloud.x() > x;
             }
             EXPECT_TRUE(cameRound) << "on day " << day;
         }},
        {"the rings fall out and land together on their places",
         [this] {
             liveOn(5);
             const std::vector<Clip> rings = {figure("ring1"), figure("ring2"), figure("ring3"), figure("ring4"),
                                              figure("ring5")};
             const std::vector<double> resting = {222, 277, 228, 456, 448};
             tapOn("ringsTap");
             // The frame on which each comes down onto its place from above.
             std::set<int> landedOn;
             for (int f = 0; f < 60; ++f) {
                 std::vector<double> before;
                 for (const Clip& ring : rings) before.push_back(ring.y());
                 tick();
                 // A ring lands on the frame where it goes from above its place, a smaller y, to
                 // exactly on it. The set keeps one entry per distinct frame, so it cannot tell of
                 // a ring that never landed; the final positions are checked for that.
                 for (std::size_t i = 0; i < rings.size(); ++i)
                     if (before[i] < resting[i] && rings[i].y() == resting[i]) landedOn.insert(f);
             }
             EXPECT_EQ(landedOn.size(), 1u) << "all five on one frame";
             for (std::size_t i = 0; i < rings.size(); ++i) EXPECT_EQ(rings[i].y(), resting[i]);
             EXPECT_TRUE(heard("day5_rings"));
         }},
        {"the swan on the water plays forwards, then backwards, and only then takes a tap",
         [this, frame] {
             liveOn(7);
             const Clip swan = figure("TDOC_SwanOnWater_Sc7");
             tapOn("TDOC_SwanOnWater_Sc7");
             // Two frames more than the clip's length bring the swan past its last frame and into
             // the rewind.
             wait(frame * (swan.frameCount() + 2));
             const int back = swan.frame();
             EXPECT_LT(back, swan.frameCount());
             tapOn("TDOC_SwanOnWater_Sc7");
             tick();
             EXPECT_EQ(swan.frame(), back - 1) << "a tap during the rewind does nothing";
             wait(frame * swan.frameCount());
             EXPECT_EQ(std::pair(swan.frame(), swan.playing()), std::pair(1, false));
         }},
        {"the fountain runs until the next tap",
         [this, frame] {
             liveOn(4);
             const Clip fountain = figure("fountain");
             tapOn("fountain");
             // Twice its length takes the fountain past its end at least once, so a clip that
             // plays only once would have stopped by now.
             wait(frame * fountain.frameCount() * 2);
             EXPECT_TRUE(fountain.playing() && fountain.frame() >= 2) << "it loops";
             EXPECT_TRUE(heard("day4_fountain"));
             wait(2s); // its sound is over, and the fountain takes taps again
             tapOn("fountain");
             EXPECT_EQ(std::pair(fountain.frame(), fountain.playing()), std::pair(1, false));
         }},
        {"the nine girls dance and stand by turns",
         [this] {
             liveOn(9);
             tapOn("girlsTap");
             EXPECT_EQ(figure("ninegirls").frame(), 2);
             wait(3s);
             tapOn("girlsTap");
             EXPECT_EQ(figure("ninegirls").frame(), 1);
         }},
        {"the rooster jumps only from its first frame, and comes down where it started",
         [this, frame] {
             liveOn(3);
             const Clip hen = figure("rightHen");
             const double y = hen.y();
             tapOn("rightHen");
             wait(600ms);
             EXPECT_NEAR(hen.y(), y - 130, 6);
             // This tap comes at the top of the jump and must change nothing: a jump started here
             // would not have the rooster back at its first height 600 ms later.
             tapOn("rightHen");
             wait(600ms + 3 * frame);
             EXPECT_NEAR(hen.y(), y, 1e-6);
             EXPECT_TRUE(heard("day3_right_chicken_rooster"));
         }},
    };
    for (const auto& [what, check] : figures) {
        SCOPED_TRACE(what);
        // Emptied for each figure, so `heard` cannot find a sound that an earlier check made.
        sounds.clear();
        check();
    }
}

TEST_F(TwelveDaysAlone, APlayBackAfterAMissedOneStillEndsTheLiveDay) {
    // Both paths end at the same point of the vocal, so their censuses can be compared. From 56.25
    // s, 9 s lead to tick 130.5. Then either 2.5 s of plain playing, or a jump to 66.5 s and 1.25
    // s more, lead to 67.75 s, tick 135.5. The last 850 ms end at tick 137.2.
    const auto atTick137 = [this](bool missingTheFirstPlayBack) {
        jumpTo(112.5);
        wait(9s); // day 5 is live from tick 114
        EXPECT_EQ(root.frame(), 5);
        if (missingTheFirstPlayBack) {
            jumpTo(133); // past the clearing at 132, so the play-back of day 4 at 133 finds the latch set
            wait(1250ms);
            EXPECT_EQ(root.frame(), 5) << "the live day stays";
        } else {
            wait(2500ms);
            EXPECT_EQ(root.frame(), 4);
        }
        wait(850ms); // to tick 137 or so, past the play-back of day 3 at 136
        EXPECT_EQ(root.frame(), 3);
        return platform.census();
    };
    // The run without a gap comes first and sets the measure: anything of day 5 that outlived the
    // jump would add to the second census.
    const Platform::Census afterCountdown = atTick137(false);
    EXPECT_EQ(atTick137(true), afterCountdown) << "nothing of day 5 runs on";
}

TEST_F(TwelveDaysAlone, AReplayStartsTheSongAlsoWhenTheLastClearingWasMissed) {
    // This is tick 532, so the clearing at 534 is still to come and the jump passes over it. The
    // latch is therefore still set when the replay is tapped.
    wait(266s);
    // The clock skips tick 534, while the vocal that the song started plays on to its end and the end view.
    jumpTo(535.2, false);
    // The first play goes on from 266 s to 272 s, which takes it past its end.
    wait(6s);
    ASSERT_TRUE(song.replayAndMenuBtn.onStage());
    tap(song.replayAndMenuBtn.child("btnreplay").stageBounds().centre());
    wait(18s);
    EXPECT_EQ(root.frame(), 2) << "the song started again";
    EXPECT_TRUE(song.homebtn.visible() && song.pausebtn.visible());
}

} // namespace
} // namespace wt::test
