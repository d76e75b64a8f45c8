/*
 * Plays the tap, drag, tracing, rubbing and colouring activities on a RuleStand and checks their
 * rules, sounds, timing and teardown. The builders at the top make small art with the clip names a
 * class looks for, and the Play helpers carry out the moves that win it. solutions() joins the two
 * with the expected times, and the first three tests run through that whole table; the others look
 * at special cases of one or two classes.
 */
#include "activities/RuleStand.h"
#include "kit/Paint.h"

namespace wt::test {
namespace {

const std::pair<std::string, Movie> arrow{"tapArrow", Movie()};

Movie with(Movie movie, const Movie& child, std::string_view name) {
    movie.add(child, name);
    return movie;
}

Movie moles() {
    return ClipRow{{{"mole1", tile(9)}, {"whack1", tile(4)}, {"mole2", tile(9)}, {"whack2", tile(4)}, arrow}};
}
Movie oddSet() { return ClipRow{{{"set_a", holding({"right", "other", "tapArrow"})}, {"final", tile()}}}; }
// The number in a clip's name is its count: obj_2 agrees with display_2 and is right, obj_3 is
// wrong.
Movie countingSet() { return ClipRow{{{"set_a", holding({"obj_2", "obj_3"})}, {"display_2", tile()}}}; }
// Key 11 begins with key 1, so a match on the start of the name would wrongly pair obj1 with
// obj11.
Movie cards() {
    return ClipRow{
        {{"obj1_1", tile(9)}, {"obj1_2", tile(9)}, {"obj11_1", tile(9)}, {"obj11_2", tile(9)}, {"_endPt", Movie()}}};
}
Movie tiles() { return ClipRow{{{"p1", block(Rect::around({}, 60, 60))}, {"outline", Movie()}}}; }
Movie questions(const Movie& first = tile(4)) {
    return ClipRow{{{"obj1", first}, {"obj2", tile(4)}, {"objScreen", tile(2)}, {"carrier", tile(3)}}};
}
Movie marked(const Movie& area) { return with(with(area, Movie(2), "focusObj_stop"), Movie(), "focusObj_play"); }
Movie playthings(const Movie& first = tile(4)) {
    return ClipRow{{{"obj1", first}, {"obj2", tile(4)}, {"sock_objwrong", tile(4)}, arrow}};
}
Movie mover(const std::string& reaction) {
    return with(Movie(), with(tile(4).stopAt(1), Movie(), "tapArrow"), reaction);
}
Movie movers() { return ClipRow{{{"obj1_INNER", mover("obj1_TAP")}, {"objwrong", mover("_TAP")}}}; }
// The empty real clip takes x 100, btn1 stands at 200 and btn11 at 1200, so eleven dots still fit
// on a screen 1280 wide.
Movie dots(int count) {
    ClipRow row{{{"real", Movie()}}};
    for (int n = 1; n <= count; ++n) row.clips.emplace_back(numbered("btn", n), tile(4));
    return row;
}
// The path starts at x 100 and is 400 long, so outline at 200 and _chk1 at 300 lie on it; a
// pointer can go from one to the other without leaving it.
Movie track() {
    return ClipRow{{{"path", block({0, 0, 400, 60})},
                    {"outline", tile()},
                    {"_chk1", tile()},
                    {"real", Movie()},
                    {"startPoint", block({-9, -9, 18, 18})}}};
}
Movie rubbing(const Movie& target) {
    return ClipRow{
        {{"_source", with(tile(2), tile(), "lather")}, {"_target1", target}, {"ccontent", holding({"_target1"})}}};
}
// The clip inside color_1 names the swatch that belongs there, which the matching mode goes by.
Movie regions(const Movie& picture = Movie()) {
    return ClipRow{{{"color_1", with(tile(), Movie(), "xFF0000")},
                    {"color_2", tile()},
                    {"colorWrong_sun", tile()},
                    {"xwrong", tile(2)},
                    {"x0000FF", tile(2)},
                    {"xFF0000", tile(2)},
                    {"real", picture}}};
}
Movie crayons() {
    return ClipRow{{{"Red_obj", holding({"_end"})}, {"target1", tile(2).label(2, "Red_obj")}, {"real", Movie()}}};
}

using Play = std::function<void(RuleStand&)>;

Play tapping(std::string path) {
    return [path](RuleStand& s) { s.tapOn({path}); };
}
/// The goal is reached on the tick that ends the tapped clip's four frames.
Play tappingAndWaiting(std::string path) {
    return [path](RuleStand& s) {
        s.tapOn({path});
        s.tick(3);
    };
}
void rub(RuleStand& s, std::string_view target, int moves) {
    s.input.press(s.at("_source"));
    // Steps 0, 2, 0, 2 to the side, so no move repeats the point before it; the pointer stays
    // pressed at the end.
    for (int i = 0; i < moves; ++i) s.moveTo(s.at(target) + Point{i % 2 * 2.0, 0});
}
Play rubbingOn(std::string target, int moves) {
    return [=](RuleStand& s) { rub(s, target, moves); };
}
void turnUpright(RuleStand& s) {
    while (s["p1"].rotation() != 0) s.tapOn({"p1"});
}
void traceRound(RuleStand& s) {
    const Point start = s["path"].toStage({30, 30});
    s.input.press(start);
    for (const Point point : {s.at("outline"), s.at("_chk1"), start}) s.moveTo(point);
}
void fillRed(RuleStand& s) { s.tapOn({"xFF0000", "color_1"}); }
void scribble(RuleStand& s) {
    s.slideOver({"Red_obj", "target1"});
    s.letGo();
}

// One way to win a class whose number is 1, and what must follow. Times are in milliseconds.
struct Solution {
    std::string className;
    Movie area;
    Play play;
    /// From the goal: the end sound, the first stop of all sound, and the finish.
    int endSound, silence, finish;
    bool hidesButtons = true;
};

// A 0 for the end sound or the silence means that it falls on the goal itself. DotToDot_Act, for
// example, is due to finish 208 + 3000 = 3208 ms after the second dot is joined. Wall and phonics
// classes that share art and play still differ in time: TapToPlay_Act finishes after 1500 ms,
// TapToPlay after 2500.
std::vector<Solution> solutions() {
    constexpr int fade = 208;
    return {
        {"WhackAMole_Act", moles(), tapping("mole1"), 800, 2400, 2400},
        {"WhackAMole", moles(), tapping("mole1"), 800, 2900, 2900},
        {"OddOneOut_Act", oddSet(), tapping("set_a/right"), 700, 2000, 2000},
        {"OddOneOut", oddSet(), tapping("set_a/right"), 700, 2600, 2600},
        {"CountObjects_Act", countingSet(), tapping("set_a/obj_2"), 1000, 2500, 2500},
        {"MatchObjects_Act", cards(),
         [](RuleStand& s) {
             s.tapOn({"obj1_2", "obj1_1"});
         },
         0, 0, 1500},
        {"CubicPuzzle_Act", tiles(), turnUpright, 0, 0, 2000},
        {"FindGivenObject_Act", questions(), tapping("obj1"), 0, 0, 1500},
        {"FindObjToPlay_Act", questions(), tapping("obj1"), 1200, 2600, 2600},
        {"TapToPlay_Act", playthings(), tappingAndWaiting("obj1"), 0, 0, 1500},
        {"TapToPlay", playthings(), tappingAndWaiting("obj1"), 0, 0, 2500},
        {"TapToProgress_Act", playthings(tile(4).label(1, "tap")), tappingAndWaiting("obj1"), 0, 0, 2200},
        {"TapToProgress", playthings(tile(4).label(1, "tap")), tappingAndWaiting("obj1"), 0, 0, 2400},
        {"TapMovingObjects_Act", movers(), tappingAndWaiting("obj1_INNER"), 0, 0, 1500},
        {"TapMovingObjects", movers(), tappingAndWaiting("obj1_INNER"), 0, 0, 2400},
        {"SequenceTap", with(playthings(), Movie(), "src"), tappingAndWaiting("obj1"), 0, 0, 2400},
        {"DotToDot_Act", dots(2),
         [](RuleStand& s) {
             s.slideOver({"btn1", "btn2"});
         },
         1200, fade + 3000, fade + 3000},
        {"TraceTheLine_Act", track(), traceRound, fade + 2500, fade + 4500, fade + 4500},
        {"BrushThrough_Act", rubbing(tile()), rubbingOn("_target1", 34), 0, 0, 1500},
        {"BrushThrough", rubbing(tile()), rubbingOn("ccontent", 29), 0, 0, 2400},
        {"DragToPlay", rubbing(tile(4)), rubbingOn("_target1", 3), 0, 0, 2400},
        {"Colouring_Act", regions(), fillRed, 800, 3500, 3500},
        {"Colouring", regions(), fillRed, 800, 800, 3000},
        {"Colouring_Act", crayons(), scribble, 1000, 3700, 3700, false},
        {"Colouring", crayons(), scribble, 0, 0, 2200, false},
    };
}

// The spoken numbers One and Two lie in the same folder as end sounds, and the counting and dot
// activities say them during play, so they are left out.
bool isEndSound(const std::string& path) {
    return contains(path, "Music/item") ||
           (contains(path, "zz_Games/") && !contains(path, "/One") && !contains(path, "/Two"));
}

TEST(TapAndGestureEndings, HaveTheirTimesSoundsAndHiddenButtons) {
    const std::string tune = beep(0.5);
    for (const Solution& row : solutions()) {
        SCOPED_TRACE(row.className);
        RuleStand s(row.className, 1, row.area);
        ASSERT_TRUE(s.rule);
        s.appFolder.put("tune.mp3", tune);
        Millis silence{}, endSound{};
        // A tune that repeats without end is over only when something stops it, so its end marks
        // the first stop of all sound.
        s.scope.onOver(s.scope.play(appFile("tune.mp3"), {.plays = forever}),
                       [&](SoundEnd) { silence = s.scope.now(); });
        // Set before the play, because with an endSound of 0 the sound can start before row.play
        // returns.
        s.scope.listen(s.platform.sound.started, [&](const std::string& path, bool) {
            if (isEndSound(path)) endSound = s.scope.now();
        });

        row.play(s);
        const Millis goal = s.scope.now();
        s.wait(400ms);
        EXPECT_EQ(s.home.visible(), !row.hidesButtons);
        EXPECT_EQ(s.skip.visible(), !row.hidesButtons);
        // With the 400 ms above this outlasts the latest finish, 4708 ms, and leaves time for an
        // unwanted second one to show.
        s.wait(6s);

        constexpr int aTick = 42;
        ASSERT_EQ(s.finishes.size(), 1u);
        if (!row.className.ends_with("_Act")) EXPECT_TRUE(s.area.parent().child("cover").visible());
        EXPECT_EQ(std::ranges::count_if(s.sounds, isEndSound), 1);
        EXPECT_NEAR((endSound - goal).count(), row.endSound, aTick);
        EXPECT_NEAR((silence - goal).count(), row.silence, aTick);
        EXPECT_NEAR((s.finishes[0] - goal).count(), row.finish, aTick);
    }
}

TEST(TapAndGestureEndings, StopAtTeardown) {
    for (const Solution& row : solutions()) {
        RuleStand s(row.className, 1, row.area);
        row.play(s);
        // Only the inner scope closes; the listeners sit on the outer one and go on recording, so
        // a timer left running would show up. The sounds of the play itself are dropped after the
        // close, so what is left came later.
        s.run.close();
        s.sounds.clear();
        s.wait(6s);
        EXPECT_THAT(s.sounds, IsEmpty()) << row.className;
        EXPECT_THAT(s.finishes, IsEmpty()) << row.className;
    }
}

TEST(TapAndGestureArt, IsRefusedWhenItLacksItsClips) {
    // A play area without a single named clip must give an empty rule rather than one that fails
    // during play.
    for (const Solution& row : solutions()) EXPECT_FALSE(RuleStand(row.className, 1, ClipRow{}).rule) << row.className;
}

TEST(Whack, OnlyTheMoleThatIsUpCountsAndAnUntappedOneIsReplaced) {
    RuleStand s("WhackAMole_Act", 2, moles());
    // Differing flags mean that exactly one mole is up. Forty ticks are more than four runs of a
    // nine-frame clip, so an untapped mole has to be replaced several times.
    for (int tick = 0; tick < 40; ++tick, s.tick()) ASSERT_NE(s["mole1"].playing(), s["mole2"].playing());
    const int up = s["mole1"].playing() ? 1 : 2;
    s.tapOn({numbered("mole", 3 - up)});
    EXPECT_THAT(s.sounds, IsEmpty());
    EXPECT_FALSE(s.hand.visible());
    s.tapOn({numbered("mole", up), numbered("mole", up)});
    EXPECT_EQ(s.heard("right"), 1);
    EXPECT_TRUE(s[numbered("whack", up)].visible());
    EXPECT_TRUE(s[numbered("mole", 3 - up)].playing());
}

TEST(Sets, AWrongTapNeverCountsAndTheyEndWhenNoneIsLeftToDraw) {
    for (const auto& [className, area, wrong, right, said] :
         {std::tuple{"OddOneOut_Act", oddSet(), "set_a/other", "set_a/right", "right"},
          {"CountObjects_Act", countingSet(), "set_a/obj_3", "set_a/obj_2", "zz_Games/Two"}}) {
        // Five rounds are asked for but there is a single set, so the activity ends after one.
        RuleStand s(className, 5, area);
        const Clip picture = s["final"];
        s.tapOn({wrong});
        EXPECT_EQ(s.heard("wrong"), 1);
        EXPECT_TRUE(s.home.visible());
        EXPECT_FALSE(picture.visible());
        s.tapOn({right, right});
        EXPECT_EQ(s.heard(said), 1) << className;
        if (picture) EXPECT_TRUE(picture.visible()) << className;
        s.wait(3s);
        EXPECT_EQ(s.finishes.size(), 1u) << className;
    }
}

TEST(Pairs, ACardIsNoPairWithItselfOrWithALongerKey) {
    RuleStand s("MatchObjects_Act", 2, cards());
    s.tapOn({"obj1_1", "obj1_1"});
    EXPECT_EQ(s.hand.child("hand_exp").position(), s["obj1_2"].position());
    EXPECT_TRUE(s["obj1_1"].playing());
    s.tick(3);
    // A mismatch sends the first card back to frame 1 and plays the final slot; the pair made
    // afterwards plays the wrong slot, as the list below shows.
    s.tapOn({"obj11_2"});
    EXPECT_EQ(s["obj1_1"].frame(), 1);
    EXPECT_TRUE(s.hand.visible());
    s.tapOn({"obj1_1", "obj1_2"});
    EXPECT_EQ(s.starAt(), s.at("obj1_2"));
    EXPECT_THAT(s.sounds, ElementsAre(testing::EndsWith("right"), testing::EndsWith("final"),
                                      testing::EndsWith("right"), testing::EndsWith("wrong")));
    EXPECT_FALSE(s["obj1_1"].visible() || s["obj1_2"].visible() || s.hand.visible());
}

TEST(TurningTiles, EachTapTurnsATileWithASoundAndOnceUprightTheOutlineGoes) {
    RuleStand s("CubicPuzzle_Act", 1, tiles());
    const double pale = s["p1"].alpha(), turned = s["p1"].rotation();
    s.tapOn({"p1"});
    // Adding 360 keeps the difference positive over the wrap: from 270 to 0 it is -270 + 360 = 90.
    EXPECT_EQ(std::fmod(s["p1"].rotation() - turned + 360, 360), 90) << "a tap turns a quarter clockwise";
    int taps = 1;
    for (; s["p1"].rotation() != 0; ++taps) s.tapOn({"p1"});
    s.tapOn({"p1"});
    EXPECT_EQ(s.heard("right"), taps);
    EXPECT_DOUBLE_EQ(s["p1"].alpha(), 2 * pale);
    EXPECT_FALSE(s["outline"].visible());
}

TEST(TurningTiles, EveryTileStartsTurned) {
    ClipRow row;
    // If an upright start were one of four equal chances, twenty tiles would all miss it only
    // about 3 times in 1000. The row runs past the screen edge, which does not matter because
    // nothing is tapped.
    for (int n = 1; n <= 20; ++n) row.clips.emplace_back(numbered("p", n), block(Rect::around({}, 60, 60)));
    row.clips.emplace_back("outline", Movie());
    RuleStand s("CubicPuzzle_Act", 20, row);
    for (int n = 1; n <= 20; ++n) EXPECT_NE(s[numbered("p", n)].rotation(), 0) << n;
}

TEST(Finding, TheScreenMovesOnAfterTheMarkAndALabelSoundStays) {
    RuleStand s("FindGivenObject_Act", 2, marked(questions(tile().label(1, "PS_animals/Cow"))));
    // Three of these are wrong: the screen, obj2 too early, and obj2 again after obj1, because the
    // question changes only once the mark is over.
    s.tapOn({"objScreen", "obj2", "obj1", "obj2"});
    EXPECT_EQ(s.heard("wrong"), 3);
    s.wait(510ms);
    EXPECT_EQ(s["objScreen"].frame(), 2);
    s.tapOn({"obj2"});
    s.wait(600ms);
    // Only obj1 has the label, yet obj2 plays its sound too. PS_ is cut off and .mp3 added:
    // PS_animals/Cow becomes animals/Cow.mp3.
    EXPECT_EQ(s.heard("CommonSounds/animals/Cow.mp3"), 2);
    EXPECT_FALSE(s["focusObj_play"].visible() || s["focusObj_stop"].visible());
}

TEST(Finding, TheNextObjectToPlayWaitsForTheStar) {
    RuleStand s("FindObjToPlay_Act", 2, questions(tile(4).label(2, "PS_Moo.mp3")));
    s.tapOn({"obj1", "obj1", "obj2"});
    EXPECT_THAT(s.sounds, IsEmpty());
    s.tick(6);
    EXPECT_TRUE(s["obj1"].onLastFrame());
    s.tapOn({"obj2"});
    // The label already ends in .mp3, so no second ending is added. The second Moo is played for
    // obj2, which has no label of its own.
    EXPECT_EQ(s.heard("CommonSounds/Moo.mp3"), 2);
    EXPECT_FALSE(s.home.visible());
}

TEST(PlayOnTap, TakesNoTapAfterTheLastRightOne) {
    RuleStand s("TapToPlay_Act", 1, playthings(tile(4).label(2, "PS_birds/Tweet")));
    // With a number of 1 the tap on obj1 is the last that counts; the two after it bring no sound
    // and no movement.
    s.tapOn({"sock_objwrong", "obj1", "sock_objwrong", "obj2"});
    s.wait(2s);
    EXPECT_EQ(s.heard("wrong"), 1);
    EXPECT_EQ(s.heard("CommonSounds/birds/Tweet.mp3"), 1);
    EXPECT_EQ(s["obj2"].frame(), 1);
    EXPECT_EQ(s.finishes.size(), 1u);
}

TEST(PlayOnTap, WithASourceOnlyOnePlaysAtATime) {
    RuleStand s("TapToPlay", 2, with(playthings(), Movie(), "src"));
    EXPECT_TRUE(s["tapArrow"].visible());
    // The distractor answers with the part of its name before _objwrong and does not block obj1.
    // Once obj1 plays, the source is hidden and the other two taps are lost.
    s.tapOn({"sock_objwrong", "obj1", "sock_objwrong", "obj2"});
    EXPECT_FALSE(s["tapArrow"].visible());
    EXPECT_THAT(s.sounds, ElementsAre(testing::EndsWith("Music/sock.mp3"), testing::EndsWith("Music/obj1.mp3")));
    EXPECT_FALSE(s["src"].visible());
    s.tick(3);
    EXPECT_TRUE(s["src"].visible());
    EXPECT_FALSE(s["obj1"].visible());
    s.tapOn({"obj2"});
    EXPECT_TRUE(s["obj2"].playing());
}

TEST(Progress, StopsAtEachLabelAndHidesTheButtonsATapEarlierOnTheWall) {
    for (const auto& [className, hidingTap, tapSound] :
         {std::tuple{"TapToProgress_Act", 2, "right"}, {"TapToProgress", 3, "Music/slot0"}}) {
        // Labels at 1, 10 and 20 cut the clip into three stretches; fifteen ticks are more than
        // any of them needs, so the clip rests at 10, 20 and 30. The second tap of each pair comes
        // while it runs and is ignored.
        RuleStand s(className, 1, playthings(tile(30).label(1, "tap").label(10, "tap").label(20, "tap")));
        for (int tap = 1; tap <= 3; ++tap) {
            s.tapOn({"obj1", "obj1"});
            EXPECT_EQ(s.heard(tapSound), tap) << className;
            EXPECT_EQ(s.home.visible(), tap < hidingTap) << className;
            s.tick(15);
            EXPECT_EQ(s["obj1"].frame(), 10 * tap);
        }
    }
}

TEST(Progress, CountsEachObjectOnceHoweverFastTheTapsCome) {
    RuleStand s("TapToProgress_Act", 2, playthings(tile(9).label(1, "tap")));
    s.tapOn({"obj1", "obj2", "obj2", "obj2", "obj2", "obj2"});
    s.tick(2);
    EXPECT_EQ(s.heard("final"), 1);
    EXPECT_TRUE(s.home.visible());
    s.wait(3s);
    EXPECT_EQ(s.heard("final"), 2);
    EXPECT_EQ(s.finishes.size(), 1u);
}

TEST(MovingTargets, ADistractorTappedLastDelaysTheEndButNeverStrandsIt) {
    RuleStand s("TapMovingObjects", 1, movers());
    s.tapOn({"objwrong"});
    s.tick(3);
    s.tapOn({"obj1_INNER", "obj1_INNER", "objwrong"});
    s.wait(3s);
    EXPECT_EQ(s.heard("Music/slot0.mp3"), 1);
    EXPECT_EQ(s.heard("CommonSounds/slot3"), 2);
    EXPECT_EQ(s.finishes.size(), 1u);
}

TEST(MovingTargets, WithASourceTheGateWaitsForTheFirstReaction) {
    // Frame 2 of this reaction starts the four-frame clip in obj1_INNER. After six ticks that one
    // is done while the nine-frame one is still running, and the source is already back.
    const Movie first = with(Movie(), tile(9).stopAt(1).playAt(2, "../../obj1_INNER/obj1_TAP"), "_TAP");
    RuleStand s("TapMovingObjects_Act", 2,
                ClipRow{{{"obj1", first},
                         {"obj2", mover("_TAP")},
                         {"obj1_INNER", mover("obj1_TAP")},
                         {"obj2_INNER", mover("obj2_TAP")},
                         {"src", tile()}}});
    s.tapOn({"obj1", "obj2"});
    EXPECT_EQ(s.heard("right"), 1);
    EXPECT_FALSE(s["src"].visible());
    s.tick(6);
    EXPECT_TRUE(s["src"].visible());
    s.tapOn({"obj2"});
    EXPECT_EQ(s.heard("right"), 2);
}

TEST(Sequence, OnlyTheNextObjectAnswersOnceTheOneBeforeHasPlayed) {
    RuleStand s("SequenceTap", 2, with(playthings(), Movie(), "src"));
    s.tapOn({"obj2", "obj1", "obj1", "obj2"});
    EXPECT_EQ(s.heard("slot0"), 1);
    s.tick(5);
    s.tapOn({"obj2"});
    EXPECT_EQ(s.heard("slot0"), 2);
    EXPECT_FALSE(s["obj1"].visible() || s["src"].visible());
}

TEST(DotToDot, JoinsOnlyInOrderAndHasNoWordAboveTen) {
    RuleStand s("DotToDot_Act", 11, dots(11));
    // btn3 is passed too early and skipped. The next slide starts on btn3 and joins nothing,
    // because the line goes on from btn2, the last dot joined.
    s.slideOver({"btn1", "btn3", "btn2"});
    s.letGo();
    s.slideOver({"btn3", "btn4"});
    s.letGo();
    EXPECT_THAT(s.sounds,
                ElementsAre(testing::EndsWith("final"), testing::EndsWith("One.mp3"), testing::EndsWith("Two.mp3")));
    EXPECT_TRUE(s["btn3"].playing());
    s.slideOver({"btn2", "btn3", "btn4", "btn5", "btn6", "btn7", "btn8", "btn9", "btn10", "btn11"});
    // Two words so far and Three to Ten make 10; the eleventh dot has none.
    EXPECT_EQ(s.heard("zz_Games"), 10);
    EXPECT_FALSE(s["btn1"].visible() || s["btn11"].visible());
    EXPECT_FALSE(s.home.visible());
    EXPECT_TRUE(s.skip.visible());
}

TEST(Tracing, LeavingThePathWipesTheAttemptAndTheLoopClosesOnce) {
    RuleStand s("TraceTheLine_Act", 1, track());
    // Five seconds outlast the attempt, so a right sound begun anew on a later move would push the
    // count above 1.
    s.platform.files.write(storageFile("right"), beep(5));
    const Point start = s["path"].toStage({30, 30});
    s.input.press(start);
    // The point 5, 5 lies off the path, which cancels the checkpoint already passed.
    for (const Point point : {s.at("_chk1"), Point{5, 5}, start}) s.moveTo(point);
    s.letGo();
    EXPECT_TRUE(s.home.visible());
    EXPECT_FALSE(s["startPoint"].visible());
    EXPECT_EQ(s.heard("right"), 1);
    s.input.press(start);
    s.moveTo(s["path"].toStage({30, 52}));
    const Point traced = s["path"].toStage({30, 44});
    EXPECT_EQ(s.pixel(int(traced.x), int(traced.y)), 0x00FF00U);
    s.moveTo(start);
    s.letGo();
    EXPECT_TRUE(s.home.visible()) << "a loop that missed a checkpoint closed";

    traceRound(s);
    s.letGo();
    s.tap(s["path"].toStage({380, 30}));
    s.wait(6s);
    EXPECT_EQ(s.heard("final"), 1);
    EXPECT_EQ(s.finishes.size(), 1u);
}

TEST(Scrub, CountsMovesAndSendsTheBrushHomeWhenThePointerLeaves) {
    Movie art = with(rubbing(tile()), tile(), "final");
    // This clip covers the whole screen and would take the rubbing if it did not let input
    // through.
    art.add(block({0, 0, 1280, 720}, 0, 4), "_fall1").passesInput();
    RuleStand s("BrushThrough_Act", 3, art);
    s.platform.files.write(storageFile("right"), beep(5));
    const Point home = s["_source"].position();
    EXPECT_FALSE(s["final"].visible());
    rub(s, "_target1", 10);
    EXPECT_EQ(s.heard("right"), 1);
    EXPECT_TRUE(s["_fall1"].playing());
    s.wait(1s);
    EXPECT_FALSE(s["_fall1"].visible());
    EXPECT_NEAR(s["_target1"].alpha(), 0.7, 1e-9);
    s.moveTo({-5, -5});
    s.moveTo(s.at("_target1"));
    EXPECT_EQ(s["_source"].position(), home);
    EXPECT_NEAR(s["_target1"].alpha(), 0.7, 1e-9);
    // Together with the ten above these make the 34 moves that solutions() uses as well; the
    // return from outside added none. Ten moves took 0.3 off the alpha, 0.03 each.
    rub(s, "_target1", 24);
    EXPECT_TRUE(s["final"].visible());
}

TEST(PlayOnRub, SpeaksALabelOnTheMoveAfterReachingIt) {
    RuleStand s("DragToPlay", 1, rubbing(tile(9).label(3, "PS_axe")));
    // Two moves take the clip from frame 1 to 3, where the label stands, but only a further move
    // speaks it.
    rub(s, "_target1", 2);
    EXPECT_EQ(s.heard("Music/axe.mp3"), 0);
    s.letGo();
    rub(s, "_target1", 4);
    EXPECT_EQ(s.heard("Music/axe.mp3"), 1);
}

TEST(Colouring, TheWallRepaintsWherePhonicsLocks) {
    for (const auto& [className, last, refusal] :
         {std::tuple{"Colouring_Act", 0x0000FFu, "wrong"}, {"Colouring", 0xFF0000u, "Music/sun.mp3"}}) {
        RuleStand s(className, 2, regions());
        // Red first, then blue on the same region: the wall takes the new colour, phonics keeps
        // the first. The distractor in between stays unpainted and answers with the wrong slot on
        // the wall and with its own word in phonics.
        s.tapOn({"xFF0000", "color_1", "colorWrong_sun", "x0000FF", "color_1"});
        EXPECT_EQ(s["color_1"].color().fillColor(), last);
        EXPECT_FALSE(isPainted(s["colorWrong_sun"]));
        EXPECT_EQ(s.heard(refusal), 1);
    }
}

TEST(Colouring, TheChosenSwatchStandsOutAndTheFinishedPictureTakesTheColours) {
    RuleStand s("Colouring_Act", 2, regions(with(Movie(), holding({"color_1", "color_2"}), "realInner")));
    s.tapOn({"xFF0000", "color_1", "x0000FF"});
    EXPECT_EQ(s["x0000FF"].frame(), 2);
    EXPECT_EQ(s["xFF0000"].frame(), 1);
    s.tapOn({"color_2"});
    EXPECT_TRUE(s["real"].visible());
    EXPECT_EQ(s["real/realInner/color_1"].color().fillColor(), 0xFF0000u);
    EXPECT_EQ(s["real/realInner/color_2"].color().fillColor(), 0x0000FFu);
}

TEST(Colouring, TheMatchingModeRefusesOtherSwatchesAndTheEraser) {
    RuleStand s("Colouring_Act", 1, with(regions(), Movie(), "noColor"));
    // Blue and the eraser are both refused on color_1, with one wrong sound each; only the red
    // fill below completes the picture.
    s.tapOn({"x0000FF", "color_1", "xFF0000", "xwrong", "color_1"});
    EXPECT_EQ(s.heard("wrong"), 2);
    fillRed(s);
    EXPECT_TRUE(s["real"].visible());
}

TEST(Colouring, TheRemoveModeHidesARegionUnlessThePictureIsComplete) {
    RuleStand s("Colouring_Act", 2, with(regions(), Movie(), "removecolor"));
    // No swatch is needed here. The tapped region is gone after about a second, but color_2
    // completes the number 2 and so stays.
    s.tapOn({"color_1"});
    s.wait(1010ms);
    s.tapOn({"color_2"});
    s.wait(1010ms);
    EXPECT_FALSE(s["color_1"].visible());
    EXPECT_TRUE(s["color_2"].visible());
}

TEST(Colouring, ACrayonsWordLeavesTheSoundOfFillsAlone) {
    RuleStand s("Colouring", 2, with(regions(), holding({"_end"}), "Red_obj"));
    // The crayon says its own word, Red, while the fill after it still plays slot1.
    s.tapOn({"Red_obj"});
    fillRed(s);
    EXPECT_THAT(s.sounds, ElementsAre(testing::EndsWith("Music/Red.mp3"), testing::EndsWith("Music/slot1.mp3")));
}

} // namespace
} // namespace wt::test
