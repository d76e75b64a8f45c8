/*
 * Rides through two games of lettered panels, one of them a train, and checks how panels answer at
 * a stop, while scrolling in and on their way out. `start` opens a game and keeps its root, and
 * `skipTo` presses the skip button until the wanted panel stands still. Much depends on acting
 * with no time in between, which `tapAtOnce` allows, because a late touch must not disturb the
 * next stop. Sounds and events are collected by the driver and counted from the last clearing.
 */
#include "drive/Menu.h"
#include "drive/tours/RideTour.h"
#include "support/Bench.h"

namespace wt::test {
namespace {

using namespace drive;

struct Rides : ::testing::Test {
    void start(const std::string& game) {
        openFromMenu(app, game);
        // The home screen's parent is the root on which the later lookups of panels, rider and
        // buttons start, so it is kept before the tap moves the game on.
        const Clip homeScreen = app.awaitClip("homeScreen");
        root = homeScreen.parent();
        app.tap(homeScreen);
    }
    Clip skipTo(const std::string& name) {
        // Thirty stops are more than the longer ride's 26, so a full lap is covered and a wrong
        // name cannot loop for ever.
        for (int stops = 0; stops < 30 && awaitRideStop(app).name() != name; ++stops) app.tap(root.child("btnMove"));
        return root.child(name);
    }
    /// With the ride no longer standing at it.
    Clip skipPast(const std::string& name) {
        const Clip panel = skipTo(name);
        app.tap(root.child("btnMove"));
        return panel;
    }
    void tapAtOnce(const Clip& clip) {
        // Throws when no point of the clip can be touched, so a test cannot go on after a tap that
        // hit nothing.
        const Point at = app.touchPoint(clip).value();
        app.press(at);
        app.release(at);
    }
    long raised(const std::string& event) const { return std::ranges::count(app.events, event, &Driver::Event::name); }
    long played(std::string_view name) const {
        return std::ranges::count_if(app.sounds, [name](const auto& sound) { return contains(sound.path, name); });
    }

    Driver app;
    Visit visit{app};
    Clip root;
};

TEST_F(Rides, EveryPanelLeftInMidGestureCanBeWonOnTheNextLap) {
    for (const auto& [game, count] : {std::pair{"RerodazuRodi", 26}, {"DudizUzad", 19}}) {
        start(game);
        app.events.clear();
        for (int stop = 0; stop < count; ++stop) {
            const Clip panel = awaitRideStop(app);
            auto controls = panel.children();
            // Leaves the clips a finger can reach, without the targets, which only receive pieces.
            std::erase_if(controls, [&](const Clip& clip) {
                return !clip.isClip() || !app.touchPoint(clip) || clip.name().starts_with("target");
            });
            // Starts the panel's play before it is skipped, so that there is something to undo.
            app.tap(controls.front());
            app.tap(root.child("btnMove"));
            // Dot pictures are held by their first dot, others by their last control.
            const Clip held = panel.child("btn1") ? panel.child("btn1") : controls.back();
            const Point home = held.position(), away{640, 20};
            // The panel is already leaving, and a control that is out of reach by now is replaced
            // by a press on an empty spot.
            app.press(app.touchPoint(held).value_or(away));
            app.move(away);
            // The finger stays down until the next panel stands. The move and release after that
            // must not carry the old piece along.
            awaitRideStop(app);
            app.move(away + Point{5, 5});
            app.release(away);
            EXPECT_EQ(held.position(), home) << panel.name();
        }
        EXPECT_EQ(raised("Game Level Complete"), 0);
        // One full lap without a single win still ends the game once.
        EXPECT_EQ(raised("Game Complete"), 1);
        // Two laps: the first wins the panels that were left half done, the second wins them again
        // after their own reset.
        for (int stop = 0; stop < 2 * count; ++stop) solveRidePanel(visit, awaitRideStop(app));
        returnToMainPanel(app);
    }
}

TEST_F(Rides, AJoinedDotPictureEndsInItsGamesOrder) {
    const struct {
        const char *game, *panel;
        // The ride chimes before it reports the level, and the train reports first.
        Names heard;
    } rows[] = {
        {"RerodazuRodi", "letter_b", {"zz_Games/letter_b", "Sfx/SfxWindChime4", "Game Level Complete"}},
        {"DudizUzad", "letter_h", {"zz_Games/fox", "Game Level Complete", "Sfx/SfxWindChime4"}},
    };
    Names heard;
    // Puts sounds and events into one list, so that their order can be compared. A path is cut
    // from its folder to its last dot: "Sfx/SfxWindChime4.mp3" becomes "Sfx/SfxWindChime4".
    // Anything else but the level event is dropped.
    const auto hear = [&heard](std::string what) {
        for (const char* folder : {"zz_Games/", "Sfx/"})
            if (const auto at = what.find(folder); at != std::string::npos)
                return heard.push_back(what.substr(at, what.rfind('.') - at));
        if (what == "Game Level Complete") heard.push_back(what);
    };
    const auto sounds = app.platform().sound.started.add([&](const std::string& path, bool) { hear(path); });
    const auto events = app.platform().stage.anyEvent.add(hear);
    for (const auto& row : rows) {
        start(row.game);
        const Clip panel = skipTo(row.panel);
        // Forgets the titles and sounds of the way here, so the list starts with the solving.
        heard.clear();
        solveRidePanel(visit, panel);
        EXPECT_EQ(heard, row.heard) << row.game;
        returnToMainPanel(app);
    }
}

TEST_F(Rides, DotsGoOnPlayingTheirOwnTimelinesWhileTheyAreJoined) {
    for (const auto& [game, name] : {std::pair{"RerodazuRodi", "letter_b"}, {"DudizUzad", "letter_h"}}) {
        start(game);
        const Clip panel = skipTo(name);
        std::vector<Clip> dots;
        // Dots are numbered without gaps from 1, and the first missing number ends the search.
        for (int n = 1; panel.child(numbered("btn", n)); ++n) dots.push_back(panel.child(numbered("btn", n)));
        const auto allPlaying = [&] { return std::ranges::all_of(dots, &Clip::playing); };
        EXPECT_TRUE(allPlaying()) << game << " at its stop";
        app.press(app.touchPoint(dots[0]).value());
        app.move(app.touchPoint(dots[1]).value());
        app.release(app.touchPoint(dots[1]).value());
        EXPECT_TRUE(allPlaying()) << game << " after a join";
        returnToMainPanel(app);
    }
}

TEST_F(Rides, TheWheelsTurnAStopSaysWhatToDoAndTheRiderCheersTheLetter) {
    start("RerodazuRodi");
    const Clip rider = root.child("player"), tyre = rider.child("tyre1");
    const double turn = tyre.rotation();
    app.tick();
    // `remainder` brings the difference between -180 and 180, so passing a full turn does no harm.
    // At a screen height of 720 one tick would turn the wheel by -18 degrees.
    EXPECT_NEAR(std::remainder(tyre.rotation() - turn, 360), -0.025 * app.screen().height, 1e-6)
        << "the wheels roll the way the ride goes";

    const Clip egg = skipTo("letter_e").child("mcTap");
    EXPECT_TRUE(app.heard("Tapping_Time"));
    EXPECT_EQ(rider.frame(), 2) << "standing";
    const Rect skip = root.child("btnMove").stageBounds();
    EXPECT_TRUE(skip.centre().x > 0.8 * app.screen().width && skip.centre().y > 0.8 * app.screen().height)
        << "the skip button is in the bottom right corner";
    while (!egg.onLastFrame()) tapAtOnce(egg);
    EXPECT_TRUE(app.heard("Crack1"));
    EXPECT_EQ(rider.frame(), 3) << "cheering";
    EXPECT_TRUE(app.heard("zz_Games/letter_e"));
    // From here on only the next panel's own title can satisfy the last check.
    app.sounds.clear();
    skipTo("letter_f");
    EXPECT_TRUE(app.heard("Tap_on_the_things_which_start_with_F")) << "its own title";
}

TEST_F(Rides, ARightMoveIsHeardAndAPieceInPlaceSparkles) {
    start("RerodazuRodi");
    const Clip shadows = skipTo("letter_j");
    app.drag(shadows.child("_drag_j1"), shadows.child("target_drag_j1"));
    EXPECT_TRUE(app.heard("zz_Games/Jam") && app.heard("SfxWindChime4"));
    EXPECT_TRUE(shadows.child("stars").visible());

    const Clip picture = skipTo("letter_k");
    std::vector<Clip> swatches, regions;
    for (const Clip& child : picture.children()) {
        if (child.name().starts_with("pallette_")) swatches.push_back(child);
        if (child.name().starts_with("color")) regions.push_back(child);
    }
    // With two swatches or more, the last one is a real choice and differs from the first.
    ASSERT_GT(swatches.size(), 1U);
    app.tap(swatches.back());
    app.tap(regions.at(0));
    // The part of the swatch's name after the underscore is its colour in hexadecimal, so
    // "pallette_FF0000" would have to give 0xFF0000.
    EXPECT_EQ(regions[0].color().fillColor(), std::stoul(split(swatches.back().name(), "_")[1], nullptr, 16))
        << "in the swatch touched last";

    const Clip moles = skipTo("letter_m");
    const std::vector<Clip> all = moles.children();
    // Taps the first mole that still rests on frame 1 and can be touched.
    for (const Clip& mole : all)
        if (mole.name().starts_with("mole") && mole.frame() == 1 && app.touchPoint(mole)) {
            app.tap(mole);
            break;
        }
    EXPECT_FALSE(app.heard("Boing3")) << "a mole in its hole cannot be whacked";
    Clip out;
    app.await("a mole", [&] {
        // Past frame 3 a mole counts as out. It is tapped right after the wait, before it can go
        // back down.
        for (const Clip& mole : all)
            if (mole.name().starts_with("mole") && mole.frame() > 3) out = mole;
        return bool(out);
    });
    app.tap(out);
    EXPECT_TRUE(app.heard("Boing3"));
}

TEST_F(Rides, APanelSolvedOnItsWayOutDoesNotRideOffFromTheNext) {
    start("RerodazuRodi");
    // The egg is cracked after the skip, so the panel is won while the ride is already moving.
    const Clip egg = skipPast("letter_e").child("mcTap");
    while (!egg.onLastFrame()) tapAtOnce(egg);
    EXPECT_EQ(raised("Game Level Complete"), 1);
    // Long enough for a delayed ride-off of the solved panel to fire; the ride must still stand at
    // the next one.
    app.wait(10s);
    EXPECT_EQ(awaitRideStop(app).name(), "letter_f");
    // The panel that left has been put back, ready for its next lap.
    EXPECT_EQ(egg.frame(), 1);
}

TEST_F(Rides, TheTrainIsSilentAtAStopAfterASecondResume) {
    start("DudizUzad");
    const Clip panel = skipTo("letter_k");
    // Lets the sounds of the arrival run out, so that the channel count is that of a quiet stop.
    app.wait(5s);
    const int standing = app.platform().census().channels;
    tapAtOnce(root.child("btnMove"));
    // Solving both eggs on the way out asks the ride to go on a second time, while it is already
    // going.
    for (const Clip& egg : {panel.child("mcTap1"), panel.child("mcTap2")})
        while (!egg.onLastFrame()) tapAtOnce(egg);
    app.sounds.clear();
    app.wait(10s);
    // The second request must not start the train sound again, and at the next stop no channel may
    // be left running beyond the earlier count.
    EXPECT_EQ(played("Train"), 1);
    EXPECT_EQ(app.platform().census().channels, standing);
}

TEST_F(Rides, APanelThatIsScrollingInDoesNotAnswer) {
    start("RerodazuRodi");
    skipPast("letter_d");
    const Clip egg = root.child("letter_e/mcTap");
    // The egg comes into reach while its panel still scrolls, and that is the moment it is tapped.
    app.await("the egg", [&] { return app.touchPoint(egg).has_value(); });
    tapAtOnce(egg);
    EXPECT_EQ(egg.frame(), 1);
}

TEST_F(Rides, MissesAreSilentAndCountForNothing) {
    start("RerodazuRodi");
    const Clip puzzle = skipTo("letter_c"), cow = puzzle.child("_drag_c1");
    const Point home = cow.position();
    // The piece fits another target, so it has to return home.
    app.drag(cow, puzzle.child("target_drag_c3"));
    EXPECT_EQ(cow.position(), home);

    app.tap(skipTo("letter_f").child("wrong_1"));

    const Clip cards = skipTo("letter_l");
    // The same card twice is no pair, and Lemon does not match Leaf; both cards must end up turned
    // back.
    for (const char* card : {"tap_Lemon", "tap_Lemon", "tap_Leaf"}) app.tap(cards.child(card));
    EXPECT_EQ(cards.child("tap_Lemon").frame(), 1);
    EXPECT_EQ(cards.child("tap_Leaf").frame(), 1);

    const Clip sorting = skipTo("letter_u"), thing = sorting.child("drag2_containerBlue");
    const double rotation = thing.rotation();
    // A thing for the blue container is dropped on the red one. It stays visible and gets back the
    // angle it had before the drag.
    app.drag(thing, sorting.child("containerRed").stageBounds().topLeft());
    EXPECT_TRUE(thing.visible());
    EXPECT_EQ(thing.rotation(), rotation);
    // Covers the whole test, as nothing has cleared the sounds since the start.
    EXPECT_EQ(played("WindChime"), 0);
}

TEST_F(Rides, BrushingSoundsAgainAfterAllSoundWasStopped) {
    start("RerodazuRodi");
    const Clip panel = skipTo("letter_g");
    // The brush's own origin in stage coordinates serves as the grip.
    const Point grip = panel.child("brush").toStage({});
    app.stroke({grip, grip + Point{20, 0}}, 5);
    EXPECT_EQ(played("brush"), 1);
    // The brush sound is cut off from outside, and the next stroke must notice that it is no
    // longer playing.
    app.platform().sound.stopAll();
    app.stroke({grip, grip + Point{20, 0}}, 5);
    EXPECT_EQ(played("brush"), 2);

    const Clip dirt = panel.child("dirt1");
    const Point spot = dirt.stageBounds().centre();
    app.stroke({grip, spot, spot + Point{4, 0}}, 10);
    EXPECT_LT(dirt.alpha(), 1) << "the dirt under the brush fades";
    // Together with the check before it, this bounds the fading: a few moves take something off,
    // but less than a fifth.
    EXPECT_GT(dirt.alpha(), 0.8) << "by a little at each move";
}

TEST_F(Rides, AnAnimalOfTheTrainTakesNoFoodWhileItEats) {
    start("DudizUzad");
    const Clip panel = skipTo("letter_m");
    app.drag(panel.child("food1"), panel.child("animal"));
    // The second food arrives while the first is being eaten. It has to stay on frame 1, uneaten.
    app.drag(panel.child("food2"), panel.child("animal"));
    EXPECT_EQ(panel.child("food1").frame(), 2);
    EXPECT_EQ(panel.child("food2").frame(), 1);
}

} // namespace
} // namespace wt::test
