/*
 * Checks how tags in clip names and labels on frames steer a scene. The fixture lays clips side by
 * side in one layer, hands the scene to a SceneDriver and lets the driver's tap class look at it
 * on every frame. A test then taps a clip and compares the frames it stands on over the next
 * ticks, along with the sounds and events noted by the bench. A label takes effect when its frame
 * is reached, so most expected lists can be counted out by hand.
 */
#include "player/PlayerBench.h"
#include "player/SceneDriver.h"

namespace wt::test {
namespace {

using Frames = std::vector<int>;

TEST(SceneLayers, AreSizedAndPlacedByTheirTags) {
    constexpr PixelSize wide{1600, 800}, threeByTwo{1200, 800};
    // A plain layer covers the screen with a margin: 1600 by 800 grows by a tenth in songs, to
    // 1760 by 880, and by a hundredth in stories, to 1616 by 808. PROB makes it a fifth. For the
    // corners go by the numbers, not the letters: TR and TL expect y 700 and BR and BL expect 0,
    // while TC expects 0 and BC 700.
    const struct {
        const char* name;
        Rect expected;
        PixelSize screen = wide;
        SceneRules rules = songRules;
        Point size{200, 100};
    } cases[] = {
        {"plain", {-80, -40, 1760, 880}},
        {"plain", {-280, -40, 1760, 880}, threeByTwo},
        {"plain", {-8, -4, 1616, 808}, wide, storyRules},
        {"a_PROB", {-160, -80, 1920, 960}},
        {"a_PROB_WIDE", {-360, -80, 1920, 960}, threeByTwo},
        {"a_WIDE", {-6, 97, 1212, 606}, threeByTwo},
        {"a_NS_PROB", {-100, -50, 200, 100}},
        {"a_NS", {-8, -4, 1616, 808}, wide, storyRules},
        {"a_NS", {90, 0, 1420, 800}, wide, storyRules, {1136, 640}},
        {"a_NS_C", {91.875, 0, 1416.25, 800}, wide, songRules, {1133, 640}},
        {"a_NS_C", {230, 80, 1140, 640}, wide, songRules, {1140, 640}},
        {"a_NS_TR_Cloud", {700, 350, 200, 100}},
        {"a_NS_TR", {1400, 700, 200, 100}},
        {"a_NS_BR", {1400, 0, 200, 100}},
        {"a_NS_TL", {0, 700, 200, 100}},
        {"a_NS_BL", {0, 0, 200, 100}},
        {"a_NS_TC", {700, 0, 200, 100}},
        {"a_NS_BC", {700, 700, 200, 100}},
    };
    for (const auto& c : cases) {
        Bench bench(c.screen);
        const Clip root = bench.show(Movie::of(block(Rect::around({}, c.size.x, c.size.y)), c.name));
        SceneDriver(bench.scope, c.rules).manageScene(root);
        const Rect box = root.childAt(0).bounds();
        for (const auto side : {&Rect::x, &Rect::y, &Rect::width, &Rect::height})
            EXPECT_NEAR(box.*side, c.expected.*side, 0.01) << c.name << ", row " << &c - cases;
    }
}

TEST(TapSounds, ALabelNamesAFolderAndAFile) {
    // The number picks the folder, from 1 to 20, and the next part is the file; what follows a
    // further underscore is dropped. A label without a file part gives nothing.
    EXPECT_EQ(tapSoundFile("PS_15_HeyBoy4"), sharedSound("vocals/HeyBoy4"));
    EXPECT_EQ(tapSoundFile("OPS_1_Hop_twice"), sharedSound("actions/Hop"));
    EXPECT_EQ(tapSoundFile("PS_20_Go"), sharedSound("zz_Games/Go"));
    for (const char* label : {"PS_0_A", "PS_21_A", "PS_x_A", "PS_2", ""}) EXPECT_FALSE(tapSoundFile(label)) << label;
}

struct ArtTags : ::testing::Test, PlayerBench {
    /// Side by side, in a layer that keeps the stage's units.
    static Movie row(const std::vector<std::pair<std::string, Movie>>& clips, int frames = 1) {
        Movie group(frames);
        // The exchange hands out the old x and moves on by 300, so the clips stand at 0, 300, 600
        // and so on.
        for (double x = 0; const auto& [name, clip] : clips) group.add(clip, name).at({std::exchange(x, x + 300), 0});
        return group;
    }
    // Called by the tests themselves, often several times, and not by googletest, whose hook is
    // SetUp. Clearing the fixture scope comes first, so that the scene before and its frame
    // handler are gone when the driver is replaced. The lists are emptied last, so that what the
    // set-up itself caused is not counted.
    void setUp(const std::vector<std::pair<std::string, Movie>>& clips, const SceneRules& rules = songRules) {
        fixture.clear();
        root = show(Movie::of(row(clips), "layer_NS"), fixture);
        driver.emplace(fixture, rules).manageScene(root);
        fixture.everyFrame([this] { driver->_tapClass().manageAndStop(); });
        sounds.clear();
        events.clear();
    }
    Clip clip(const std::string& path) const { return root.child("layer_NS/" + path); }
    /// Where the clip stands after each of the next ticks.
    Frames watch(const std::string& path, std::size_t ticks) {
        Frames frames;
        while (frames.size() < ticks) {
            tick();
            frames.push_back(clip(path).frame());
        }
        return frames;
    }

    // Waits on frame 1 until something plays it, provided that its name is one the driver manages.
    const Movie resting = labelled(4, {{1, "stop"}});
    Scope fixture{scope};
    Clip root;
    std::optional<SceneDriver> driver;
};

TEST_F(ArtTags, ATapPlaysAClipByItsTagsAndLabels) {
    // A managed clip plays on from its tap and rests at frame 1 again: 2, 3, 4, 1, 1. SYNCPLAY on
    // frame 3 sends it home early. With ONLYR the label PS lets it pass and any other, as on frame
    // 5, ends the run. An OS clip resting on 1 sounds its OPS labels without moving, so PS_2_B is
    // not heard. The last two names are not managed and simply loop: 2, 3, 4, 1, 2.
    const struct {
        const char* name;
        Movie art;
        Frames expected;
        Names sounds = {};
        bool announced = true;
    } cases[] = {
        {"a_TAP", labelled(4, {{1, "stop"}, {2, "PS_2_Cow"}}), {2, 3, 4, 1, 1}, {"CommonSounds/animals/Cow.mp3"}},
        {"a_TAP", labelled(4, {{1, "stop"}, {3, "SYNCPLAY"}}), {2, 1, 1}},
        {"a_SYNC", labelled(3, {{1, "stop"}, {2, "OPS_4_B"}}), {2, 3, 1, 1}, {"CommonSounds/boing/B.mp3"}},
        {"a_TAP_ONLYR", labelled(6, {{1, "stop"}, {3, "PS"}, {5, "other"}}), {2, 3, 4, 1, 1}},
        {"a_TAP_ONLYR_DIS", resting, {1, 1}},
        {"a_SYNC_D", resting, {1, 1}},
        {"a_OS",
         labelled(4, {{1, "stop"}, {2, "OPS_2_A"}, {3, "PS_2_B"}, {4, "OPS_3_C"}}),
         {1, 1},
         {"CommonSounds/animals/A.mp3", "CommonSounds/birds/C.mp3"}},
        {"a_OS", labelled(4, {{2, "PS_2_B"}, {3, "stop"}}), {2, 3, 3}, {"CommonSounds/animals/B.mp3"}},
        {"a_OS", labelled(1, {{1, "OPS_2_A"}}), {1, 1, 1}, {"CommonSounds/animals/A.mp3"}},
        {"instance_TAP", resting, {2, 3, 4, 1, 2}, {}, false},
        {"a_tap", resting, {2, 3, 4, 1, 2}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}, row {}", c.name, &c - cases));
        setUp({{c.name, c.art}});
        tapOn(clip(c.name));
        EXPECT_EQ(watch(c.name, c.expected.size()), c.expected);
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_EQ(events, c.announced ? Names{"Movie Clip Tapped"} : Names{});
        EXPECT_TRUE(clip(c.name).takesInput());
    }
}

TEST_F(ArtTags, OnlyStoriesKnowLoopsAndDisabledClipsTakeNoTaps) {
    setUp({{"a_LOOP", resting}, {"b_DISABLE", resting}});
    EXPECT_EQ(watch("a_LOOP", 2), (Frames{2, 3}));
    EXPECT_FALSE(clip("b_DISABLE").takesInput());
    setUp({{"a_LOOP_TAP", resting}}, storyRules);
    tapOn(clip("a_LOOP_TAP"));
    EXPECT_EQ(watch("a_LOOP_TAP", 2), (Frames{1, 1}));
}

TEST_F(ArtTags, ATriggerSendsTapClipsToTheLabelOfItsName) {
    // The tapped clip reaches its label on frame 3 at the second tick. In that same tick b_TAP
    // jumps to frame 8, whose label is the tapped clip's name. PLAYANOTHER does so only with ASYNC
    // in the name, and c_TAP has no such label and stays at rest.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"a_SYNC", "SYNCPLAY", true},
        {"a_TAP", "both", true},
        {"a_TAP_ASYNC", "PLAYANOTHER", true},
        {"a_TAP", "PLAYANOTHER", false},
    };
    for (const auto& [name, label, fires] : cases) {
        setUp({{name, labelled(4, {{1, "stop"}, {3, label}})},
               {"b_TAP", labelled(9, {{1, "stop"}, {8, name}})},
               {"c_TAP", resting}});
        tapOn(clip(name));
        EXPECT_EQ(watch("b_TAP", 4), fires ? (Frames{1, 8, 9, 1}) : (Frames{1, 1, 1, 1})) << name << " " << label;
        EXPECT_FALSE(clip("c_TAP").playing());
    }
}

TEST_F(ArtTags, AChildPausesItsInnerClipBySection) {
    // The tap comes on frame 3. The child needs three ticks for its frames 2, 3 and 4, during
    // which the group stands still; then tapplay lets it go on to 4, and tapstop sends it back to
    // 1. Under other labels it never pauses.
    const std::pair<const char*, Frames> cases[] = {
        {"tapplay", {3, 3, 3, 4, 5}}, {"tapstop", {3, 3, 3, 1, 2}}, {"other", {4, 5, 6, 7, 8}}};
    for (const auto& [section, expected] : cases) {
        setUp({{"g_INNER", row({{"a_TAP", resting}}, 20).label(2, section)}});
        tick(2);
        tapOn(clip("g_INNER/a_TAP"));
        EXPECT_EQ(watch("g_INNER", 5), expected) << section;
    }

    const Movie follower = labelled(4, {{1, "stop"}, {2, "a_SYNC"}});
    setUp({{"a_SYNC", labelled(3, {{1, "stop"}, {2, "SYNCPLAY"}})}, {"g_INNER", row({{"b_TAP", follower}}, 20)}});
    tapOn(clip("a_SYNC"));
    // The parentheses matter: this is frame 2 seven times, whereas braces would make a list of 7
    // and 2.
    EXPECT_EQ(watch("g_INNER", 7), Frames(7, 2)) << "a trigger pauses it in any section";
}

TEST_F(ArtTags, AMultiGroupPlaysItsHolder) {
    const Movie group = row({{"a_TAP_M", labelled(30, {{1, "stop"}})}});
    setUp({{"g_INNER", row({{"m_MULTI", group}, {"b_TAP", resting}}, 4).label(1, "stop")}});
    const Clip a = clip("g_INNER/m_MULTI/a_TAP_M");
    EXPECT_EQ(watch("g_INNER", 2), (Frames{1, 1}));
    tapOn(a);
    EXPECT_FALSE(a.takesInput());
    // The tap runs the four frames of the group g_INNER instead of the clip's own thirty. When the
    // group is back at its stop, the clip is on frame 1 and takes taps again.
    EXPECT_EQ(watch("g_INNER", 5), (Frames{2, 3, 4, 1, 1}));
    EXPECT_EQ(std::tuple(a.frame(), a.takesInput()), std::tuple(1, true));

    tapOn(clip("g_INNER/b_TAP"));
    EXPECT_EQ(watch("g_INNER/b_TAP", 5), (Frames{2, 3, 4, 1, 1}));
}

TEST_F(ArtTags, ASideWaitsForItsPoseAndThenPlaysToTheEnd) {
    const Movie side = labelled(1, {}), pose = labelled(8, {{3, "ONLEFT"}, {5, "ONRIGHT"}});
    const Movie both = row({{"ONLEFT", side}, {"ONRIGHT", side}, {"p_SYNCINNER", pose}}, 7)
                           .label(1, "stop")
                           .label(2, "ONLEFT")
                           .label(5, "ONRIGHT");
    // The pose clip reaches ONLEFT on frame 3 after two ticks and ONRIGHT on frame 5 after four,
    // so a tapped side waits that long. Then the group plays that side's section, 2 to 4 or 5 to
    // 7, and returns to 1. A tap on the pose clip itself starts nothing.
    const std::pair<std::string, Frames> cases[] = {
        {"ONLEFT", {1, 2, 3, 4, 1, 1}}, {"ONRIGHT", {1, 1, 1, 5, 6, 7, 1, 1}}, {"p_SYNCINNER", Frames(9, 1)}};
    for (const auto& [part, expected] : cases) {
        setUp({{"s_SYNC_D", both}});
        tapOn(clip("s_SYNC_D/" + part));
        EXPECT_EQ(watch("s_SYNC_D", expected.size()), expected) << part;
    }
}

TEST_F(ArtTags, MoversRunSidewaysAndOnlyTheLeftwardOneWraps) {
    setUp({{"a_TAP_RUNN", resting}, {"b_TAP_RUNP", resting}, {"c_RUNP", resting}});
    tick(15);
    // It moves by 7 a tick: 15 times 7 is 105. The next step would pass that point and puts it at
    // 1380 instead.
    EXPECT_EQ(clip("a_TAP_RUNN").x(), -105);
    tick();
    EXPECT_EQ(clip("a_TAP_RUNN").x(), 1380);
    tick(284);
    // After 300 ticks b has gone from 300 by 2100 without wrapping; c, which has no TAP in its
    // name, has not moved from 600.
    EXPECT_EQ(std::tuple(clip("b_TAP_RUNP").x(), clip("c_RUNP").x()), std::tuple(2400, 600));
}

TEST_F(ArtTags, ALyricCueJumpsAtItsTick) {
    setUp({{"a_ONLYR", labelled(40, {{30, "24"}})}, {"b", labelled(40, {{30, "24"}})}});
    driver->checkPlayOnLyrics(23);
    EXPECT_EQ(clip("a_ONLYR").frame(), 1);
    driver->checkPlayOnLyrics(24);
    // The cue puts the clip on frame 30 and the tick takes it to 31. The clip without ONLYR has
    // the same label but just plays on.
    EXPECT_EQ(watch("a_ONLYR", 1), Frames{31});
    EXPECT_EQ(clip("b").frame(), 2);
}

TEST_F(ArtTags, ANewSceneSilencesTapSoundsAndAddsNoSecondHandler) {
    scope.files().write(sharedSound("animals/A"), beep(2));
    setUp({{"a_TAP", labelled(1, {{1, "PS_2_A"}})}});
    tick(3);
    // A clip of one frame comes upon its label anew at each tick, so three ticks leave three
    // sounds of two seconds running together.
    EXPECT_EQ(platform.sound.channelCount(), 3);
    driver->manageScene(root);
    EXPECT_EQ(platform.sound.channelCount(), 0);
    tapOn(clip("a_TAP"));
    // The scene was managed twice; a second tap handler would have announced the tap twice.
    EXPECT_EQ(events.size(), 1U);
}

} // namespace
} // namespace wt::test
