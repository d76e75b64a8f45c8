/*
 * Plays the activity wall through a driven app and a scripted server, from icon to download,
 * activity, victory and back. Wall::enter() writes a small activity database and an icon sheet
 * into the app folder, puts matching art on the server and only then starts the app, so a test
 * calls it before it touches app. The helpers tap clips by name and wait for the screen that
 * follows. Tests judge the outcome by what is on show, what was heard, which art was requested and
 * which files lie on the device. The last test does without the fixture and walks through the
 * category page.
 */
#include "packs/ScriptedServer.h"
#include "platform/storage/Database.h"
#include "support/Fixtures.h"

namespace wt::test {
namespace {

using namespace drive;

const std::string filesPath = "/wobbletune-googleplay/NewActivities_Purchase/SWF/";

/// A jigsaw of one piece that already lies on its outline, so that a tap solves it.
Movie oneTapJigsaw() {
    // The area is centred on the origin. On a stage of 1280 by 720 the start point (-100, 0)
    // therefore lies at (540, 360) and the end point (100, 200) at (740, 560), which the test of
    // the hand relies on.
    Movie area = block(Rect::around({}, 720, 720));
    area.add(Movie(), "_startPt").at({-100, 0});
    area.add(Movie(), "_endPt").at({100, 200});
    for (const char* name : {"real", "o1Target", "o1"}) area.add(block({200, -200, 50, 50}), name);
    return Movie::of(area, "mainAct");
}

struct Wall : ::testing::Test {
    /// With the activities "act1" and on in the first category, all on the server and none on the device.
    void enter(int count, const std::string& className = "DragDrop_Act", const std::string& instruction = "") {
        // A test may call enter() twice, and CREATE TABLE would fail on the tables of the first
        // call.
        folder.remove("AllButtons/Activity_DATA/Activities.db");
        Log log(nullptr);
        Database db(folder.path() + "/AllButtons/Activity_DATA/Activities.db", Database::Access::Create, log);
        db.execute("CREATE TABLE Category_Info AS SELECT CAST(1 AS INT) AS Category_Id");
        db.execute("CREATE TABLE relation (Act_Id INT, Category_Id INT)");
        // The defaults let the INSERT below name just the four columns that differ. They also make
        // all activities share the art files victory, dragHand and star.
        db.execute("CREATE TABLE Activity_Info (Act_Id INT, SwfName, ClassName, Instruction, ActivityNum DEFAULT 1,"
                   " VictoryNum DEFAULT 'victory', HandExp DEFAULT 'dragHand', StarNum DEFAULT 'star', CSDone,"
                   " EndStarSound DEFAULT 'Sfx/StarBurst.mp3')");
        // The "emptyIcon" is made before the icon gets its "down" child, so icons() does not count
        // it.
        Movie icon = block({0, 0, 100, 100}), icons = Movie::of(icon, "emptyIcon");
        icon.add(block({0, 0, 10, 10}), "down");
        for (int n = 1; n <= count; ++n) {
            const std::string id = std::to_string(n);
            db.execute("INSERT INTO relation VALUES (?, 1)", {id});
            db.execute("INSERT INTO Activity_Info (Act_Id, SwfName, ClassName, Instruction) VALUES (?, ?, ?, ?)",
                       {id, "act" + id, className, instruction});
            icons.add(icon, "act" + id);
            serve("act" + id, oneTapJigsaw());
        }
        folder.put("AllButtons/Activity_DATA/activity_icons", icons);
        Movie victory = Movie::of(block({-80, -40, 160, 80}), "cover");
        victory.add(block({-5, -5, 10, 10}, 0, 12), "bgameover");
        serve("victory", victory);
        serve("dragHand", Movie::of(block({0, 0, 10, 10}), "hand_exp"));
        serve("star", Movie::of(block({0, 0, 10, 10}, 0, 6), "tapAnim"));
        setOnline(true);
        // Comes after the folder and the server are filled, because the app starts here. A second
        // enter() replaces the running app with a fresh one.
        app.emplace(Options{.appDirectory = folder.path(), .addresses = server.addresses()});
        openFromMenu(*app, "activityWall");
        awaitWall();
    }

    // Both sites get the same answer, so neither can supply a file that the other is meant to
    // refuse.
    void answer(const std::string& name, const ScriptedServer::Answer& answer) {
        for (const char* site : {"/site", "/second"}) server.answer(site + filesPath + name + ".art", answer);
    }
    void serve(const std::string& name, const content::Art& art) { answer(name, {content::writeArt(art, name)}); }
    void setOnline(bool online) { server.answer("/p1", {.status = online ? 200 : 503}); }
    // The names of the art requested since the last call, in order of request.
    // "/site/.../act2.art" becomes "act2.art" at the last slash and "act2" at the dot. Calling it
    // for no result discards earlier requests.
    Names fetched() {
        Names names;
        for (const std::string& path : server.takeRequests())
            if (path.ends_with(".art")) names.push_back(split(split(path, "/").back(), ".").front());
        return names;
    }
    Files& files() { return app->platform().files; }
    Names onDevice() { return files().walk(activityFilesFolder()); }

    void awaitWall() {
        // Both conditions count, so the wait does not end while a loading screen is still on show.
        app->await("the wall", [&] { return app->find("actIconBg") && !app->find("loadingAnim"); });
        app->tick();
    }
    /// In wall order.
    Names icons() {
        // A "down" child marks a clip as the icon of an activity.
        return namesOf(app->findAll([](const Clip& clip) { return clip.child("down") != Clip(); }));
    }
    // The badge shows while the activity still lacks a file on the device, be it its own or a
    // shared one.
    bool badge(const std::string& name) { return app->find(name).child("down").visible(); }
    // Waits for the activity's home button, then names the art that holds "mainAct", such as
    // "act2". The result is empty if no activity comes up.
    std::string playing() { return app->awaitClip("actHome") ? app->find("mainAct").parent().symbolName() : ""; }
    std::string open(const std::string& name) {
        app->tap(app->find(name));
        return playing();
    }
    std::string skip() {
        app->tap(app->find("ActSkip"));
        return playing();
    }
    // For use from an activity or the loading screen. A wall has a button of the same name, which
    // leaves the wall, so awaitWall() would not fit there.
    void goHome() {
        app->tap(app->find("btnhome"));
        awaitWall();
    }

    // Members are destroyed in reverse order, so the app goes before the server and the folder it
    // works with.
    AppFolder folder;
    ScriptedServer server;
    std::optional<Driver> app;
};

// Icons fill a column from top to bottom before the next one begins. Nine fill three columns and
// need no "emptyIcon"; the tenth opens a fourth column and brings it in.
TEST_F(Wall, ThreeIconsMakeAColumnAndTheTenthMakesTheWallScroll) {
    enter(9);
    EXPECT_FALSE(app->find("emptyIcon"));
    enter(10);
    // An icon measures 187.2, and steps are 1.2 icons wide. For i = 4 the integer division gives
    // column 1 and row 1, hence x = 187.2 * 1.4 = 262.08 and y = 264.08.
    constexpr double size = 0.26 * 720;
    const Names order = icons();
    ASSERT_EQ(order.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(app->find(order[i]).x(), size * (0.2 + 1.2 * (i / 3)), 1e-6);
        EXPECT_NEAR(app->find(order[i]).y(), 2 + size * (0.2 + 1.2 * (i % 3)), 1e-6);
    }
    // 5 is 0.2 + 1.2 * 4, the place of a fifth column, one beyond the last real icon.
    EXPECT_NEAR(app->find("emptyIcon").x(), size * 5, 1e-6);
}

TEST_F(Wall, OrderAndScrollPositionLastForOneVisit) {
    enter(24);
    const Names order = icons();
    // Icon 24 is in the eighth column, at about 187.2 * 8.6 = 1610, so it has to be scrolled into
    // view before it can be tapped.
    app->scrollTo(app->find(order.back()));
    const Rect place = app->find(order.back()).stageBounds();
    open(order.back());
    goHome();
    EXPECT_EQ(icons(), order);
    EXPECT_EQ(app->find(order.back()).stageBounds(), place);

    returnToMainPanel(*app);
    openFromMenu(*app, "activityWall");
    awaitWall();
    // With 24 icons a new shuffle has practically no chance of repeating the old order.
    EXPECT_NE(icons(), order);
    // Unscrolled, the first column starts at 187.2 * 0.2 = 37.44.
    EXPECT_LT(app->find(icons().front()).stageBounds().x, 40);
}

// The first activity brings the three shared files along with its own, so the second one needs a
// single request.
TEST_F(Wall, OnlyMissingFilesAreFetchedAndTheBadgeNeedsAllOfThem) {
    enter(3);
    EXPECT_EQ(open("act2"), "act2");
    EXPECT_THAT(fetched(), ElementsAre("act2", "victory", "dragHand", "star"));
    goHome();
    EXPECT_TRUE(badge("act1") && !badge("act2"));
    open("act1");
    EXPECT_THAT(fetched(), ElementsAre("act1"));
    // Both activities use this file, so its loss brings back both badges although their own art is
    // still there.
    files().remove(activityFilesFolder() / "star.art");
    goHome();
    EXPECT_TRUE(badge("act1") && badge("act2"));
}

TEST_F(Wall, ARunGoesRoundTheWallThroughVictoriesAndUsesEachTuneOnce) {
    enter(3);
    const Names order = icons();
    // The tunes counted at the end must come from activities alone.
    app->sounds.clear();
    open(order[1]);
    const Clip hand = app->find("hand_exp");
    // From (540, 360) to (740, 560) is 200 across and 200 down, which makes 45 degrees.
    EXPECT_DOUBLE_EQ(hand.rotation(), 45);
    const Point skipAt = app->find("ActSkip").stageBounds().centre(),
                homeAt = app->find("actHome").stageBounds().centre();
    EXPECT_TRUE(skipAt.x > 1180 && skipAt.y > 650 && homeAt.x < 100 && homeAt.y < 100)
        << skipAt.x << "," << skipAt.y << " " << homeAt.x << "," << homeAt.y;
    // One trip of the hand takes about two seconds: just before that it is near the end point, and
    // shortly after it is back near the start.
    app->wait(1950ms);
    EXPECT_LT(distance(hand.position(), {740, 560}), 10);
    app->wait(200ms);
    EXPECT_LT(distance(hand.position(), {540, 360}), 10);

    app->tap(app->find("o1"));
    EXPECT_NEAR(app->find("tapAnim").height(), 0.03 * 720, 1e-6);
    app->awaitEvent("backFromAct");
    EXPECT_TRUE(app->find("bgameover").playing());
    EXPECT_NEAR(app->find("bgameover").height(), 0.25 * 720, 1e-6);
    EXPECT_EQ(app->heard("Sfx/StarBurst.mp3"), 1);
    // Nothing is tapped here: after the victory the run goes on to the next icon by itself.
    EXPECT_EQ(playing(), order[2]);
    // A braced list is evaluated from left to right, so the three skips happen in the order
    // written. The first of them wraps from the last icon to the first.
    EXPECT_THAT((Names{skip(), skip(), skip()}), ElementsAre(order[0], order[1], order[2]));
    // Five activities were played: order[1], order[2] and three by skipping. A multiset keeps
    // equal paths side by side, so adjacent_find would meet any tune that was used twice.
    std::multiset<std::string> tunes;
    for (const auto& sound : app->sounds)
        if (contains(sound.path, "Activities Tune")) tunes.insert(sound.path);
    EXPECT_TRUE(tunes.size() == 5 && std::ranges::adjacent_find(tunes) == tunes.end());
}

// The instruction "Say" has no sound file at first, so the tune starts without waiting for it.
// With a single activity on the wall, skip() starts the same one over again, now with the file in
// place.
TEST_F(Wall, TheTuneFollowsAnInstructionThatEndsOrIsMissingButNotOneThatIsStopped) {
    enter(1, "DragDrop_Act", "Say");
    app->sounds.clear();
    open("act1");
    app->tick();
    EXPECT_TRUE(app->heard("Activities Tune"));

    files().write(sharedSound("zz_Games/Say"), beep(1));
    for (const bool stopped : {false, true}) {
        app->sounds.clear();
        skip();
        if (stopped) app->key(DeviceKey::Other);
        EXPECT_FALSE(app->heard("Activities Tune"));
        app->wait(2s);
        // Compares a count with a bool: exactly one tune after an instruction that ran out, none
        // after one that a key stopped.
        EXPECT_EQ(app->heard("Activities Tune"), !stopped);
    }
}

TEST_F(Wall, TheLoadingScreenPopsAndItsHomeButtonUndoesTheDownload) {
    enter(2);
    // Files arrive in the order act1, victory, dragHand, star, so the refusal of the third holds
    // the loading screen open with two files on the device.
    answer("dragHand", {.status = 404});
    app->tap(app->find("act1"));
    const Clip bubble = app->awaitClip("obj5");
    app->wait(1s);
    EXPECT_THAT(onDevice(), ElementsAre("act1.art", "victory.art"));
    // y grows downwards: the tap lifts the bubble by 3, and a bubble that starts again lower down
    // has a greater y than this.
    const double y = bubble.y();
    app->tap(bubble);
    EXPECT_DOUBLE_EQ(bubble.y(), y - 3);
    app->wait(1s);
    EXPECT_TRUE(bubble.onLastFrame() && app->heard("zz_Games/Pop"));
    app->await("a whole bubble at the bottom", [&] { return bubble.frame() == 1 && bubble.y() > y; });

    goHome();
    // Home also removes the files that had already arrived, so the next attempt starts from
    // nothing.
    EXPECT_THAT(onDevice(), IsEmpty());
    serve("dragHand", Movie::of(block({0, 0, 10, 10}), "hand_exp"));
    EXPECT_EQ(open("act1"), "act1");
}

TEST_F(Wall, TheHomeButtonsOfTheWallAndTheLoadingScreenDimWhilePressed) {
    enter(1);
    answer("dragHand", {.status = 404});
    for (const bool loading : {false, true}) {
        if (loading) {
            app->tap(app->find("act1"));
            app->awaitClip("loadingAnim");
        }
        const Clip home = app->find("btnhome");
        app->press(home.stageBounds().centre());
        EXPECT_EQ(std::pair(home.frame(), home.color()), std::pair(1, ColorTransform::multiplied(0.5))) << loading;
        // The finger lifts at the bottom centre, away from the button, so the press does not count
        // as a tap and the screen stays for the next step.
        app->release({app->screen().width / 2, app->screen().height - 5});
        EXPECT_EQ(home.color(), ColorTransform{}) << loading;
    }
}

// The three tables tie the song "act1" to one sound that the server never finishes sending, which
// keeps the app in the shared sounds scene. They must be in place before enter() starts the app.
TEST_F(Wall, CancellingDuringTheSharedSoundsStepAbandonsItToo) {
    folder.remove("CommonSoundsDB.db");
    Log log(nullptr);
    Database sounds(folder.path() + "/CommonSoundsDB.db", Database::Access::Create, log);
    sounds.execute("CREATE TABLE songs AS SELECT '1' song_id, 'act1' song_name, 'NewActivities_Purchase' pack_name");
    sounds.execute("CREATE TABLE mapping AS SELECT '1' song_id, '1' sound_id");
    sounds.execute("CREATE TABLE sounds AS SELECT '1' sound_id, 'slow' sound_name, 'Sfx' sound_location");
    server.answer("/sounds/CommonSounds/Sfx/slow.mp3", {"sound", 200, ScriptedServer::Answer::Manner::Stalled});
    enter(1);
    app->tap(app->find("act1"));
    app->awaitScene(scenes::sharedSounds);
    goHome();
    // Long enough for a step that was merely hidden to end and start the activity after all.
    app->wait(120s);
    EXPECT_TRUE(badge("act1") && !app->find("mainAct") && onDevice().empty());
    EXPECT_FALSE(app->app().scenes.current() == scenes::sharedSounds);
}

TEST_F(Wall, WithoutNetworkARunKeepsToWhatIsOnTheDevice) {
    enter(5);
    const Names order = icons();
    for (const int i : {0, 2, 3}) {
        open(order[i]);
        goHome();
    }
    setOnline(false);
    app->tap(app->find(order[1]));
    app->tap(app->awaitClip("addActCoverBg"));
    EXPECT_EQ(open(order[2]), order[2]);
    // The activities at 1 and 4 were never fetched, so the run passes over them: from 2 to 3,
    // round to 0, then to 2.
    EXPECT_THAT((Names{skip(), skip(), skip()}), ElementsAre(order[3], order[0], order[2]));

    // This file vanishes while the run counts on it. The skip then ends on the wall, not on
    // another activity, and the wall still works.
    files().remove(activityFilesFolder() / order[3] + ".art");
    app->tap(app->find("ActSkip"));
    awaitWall();
    EXPECT_EQ(open(order[0]), order[0]);
}

TEST_F(Wall, LosingTheNetworkDuringADownloadEndsOnTheWallUnderTheNotice) {
    enter(1);
    answer("star", {.status = 404});
    app->tap(app->find("act1"));
    app->wait(1s);
    setOnline(false);
    awaitWall();
    EXPECT_TRUE(onDevice().empty() && !app->find("addActCoverBg"));
    // The notice comes a moment after the wall, so it is absent above and can be tapped only after
    // this wait.
    app->wait(500ms);
    app->tap(app->find("addActCoverBg"));
    returnToMainPanel(*app);
}

// Two kinds of bad art: a file on the device that cannot be read, and one from the server that
// reads well but has no pieces.
TEST_F(Wall, DamagedOrIncompleteArtEndsOnAWorkingWall) {
    enter(2);
    open("act1");
    goHome();
    files().write(activityFilesFolder() / "act1.art", "<art");
    serve("act2", Movie::of(block({0, 0, 9, 9}), "mainAct"));
    for (const char* name : {"act1", "act2"}) {
        app->tap(app->find(name));
        app->wait(2s);
        EXPECT_TRUE(app->find("actIconBg") && !app->find("actHome") && !app->find("loadingAnim")) << name;
    }
    // Discards the requests so far. The next line then shows that the damaged file is fetched anew
    // and not used again from the device.
    fetched();
    EXPECT_EQ(open("act1"), "act1");
    EXPECT_THAT(fetched(), ElementsAre("act1"));
}

TEST_F(Wall, AnUnknownClassShowsItsArtInSilenceWithWorkingButtons) {
    enter(2, "Nonesuch_Act");
    const Names order = icons();
    open(order[0]);
    // An activity of a known class would have its instruction or tune running by now.
    EXPECT_EQ(app->platform().sound.channelCount(), 0);
    EXPECT_EQ(skip(), order[1]);
    returnToMainPanel(*app);
}

TEST(ActivitiesPage, EveryCategoryHasAWallAndThePageComesBackWhereItWas) {
    Driver app;
    openFromMenu(app, "activities");
    app.awaitClip("btnBack");
    for (int category = 2; category <= 11; ++category) {
        const std::string name = numbered("category_", category);
        app.scrollTo(app.find(name));
        const Rect place = app.find(name).stageBounds();
        app.tap(app.find(name));
        const Clip home = app.awaitClip("btnhome");
        // Each activity icon has one "down" child, so this counts the icons of the category.
        EXPECT_GE(app.findAll([](const Clip& clip) { return clip.name() == "down"; }).size(), 4u) << name;
        app.tap(home);
        EXPECT_EQ(app.awaitClip(name).stageBounds(), place);
    }
}

} // namespace
} // namespace wt::test
