/*
 * Runs the whole app against a scripted local server and follows pack downloads from the tap on a
 * menu button to the unpacked files. Each test sets the server's answers, taps, and then compares
 * the requests, the storage and the download badge. A download first probes for a connection, asks
 * a lookup page for a base address, and then fetches the archive from there or from the usual
 * sources. The fixture can restart the app on the same storage, which the tests of recovery and of
 * the sound library rely on.
 */
#include "packs/ScriptedServer.h"
#include "platform/storage/Database.h"
#include "platform/storage/Store.h"
#include "support/Fixtures.h"

#include <filesystem>

namespace wt::test {
namespace {

using namespace drive;
using Manner = ScriptedServer::Answer::Manner;

const std::string lookup = "/site/wobbletune-googleplay/download.php";
// Two sources for the same archive. When the lookup gives no usable address, the server is asked
// first and the mirror second.
const std::string onServer = "/server/Pond_Purchase.zip", onMirror = "/site/wobbletune-googleplay/Pond_Purchase.zip";
const std::string noConnection = "No Internet Connection Found.\nPlease check.";

/// Made by the `zip` program. A file's text is its name, and one whose name holds "link" is a link.
std::string zipOf(const Names& files) {
    const TempFolder folder;
    for (const std::string& file : files) {
        writeWholeFile(folder / file, file);
        if (!contains(file, "link")) continue;
        // Writing the file first has made its parent folders, and a link cannot be created where a
        // file already stands.
        std::filesystem::remove(folder / file);
        std::filesystem::create_symlink("/etc/passwd", folder / file);
    }
    // The options store links as links (y) and leave the data uncompressed (0), so names and
    // contents can be found and changed as plain bytes in the archive.
    EXPECT_EQ(std::system(("cd " + folder.path() + " && zip -qry0 out.zip " + join(files, " ")).c_str()), 0);
    return readWholeFile(folder / "out.zip").value();
}

// Changes every occurrence. That matters for a zip, which holds each file name twice: before the
// data and again in the directory at the end.
std::string replaced(const std::string& text, std::string_view what, std::string_view with) {
    return join(split(text, what), with);
}

struct Downloads : ::testing::Test {
    Downloads() {
        // The position in this list is the button's name. Buttons "0" and "2" share one pack,
        // while "4" is the story.
        putMenuOfPacks(folder, {"Pond_Purchase", "", "Pond_Purchase", "disabled", "Tale"});
        // The pack gets a display name and a size here. The story has no entry, so it is shown
        // under its own name.
        folder.put(
            "filemanager.xml",
            "<filemanager><fileman fileName='Pond_Purchase' downloadName='The Pond' size='4974179'/></filemanager>");
        // Clears the folder first, so that the one file put there is the whole shipped library.
        folder.remove("CommonSounds");
        folder.put("CommonSounds/Sfx/shipped.mp3", "shipped");
        folder.remove("CommonSoundsDB.db");
        Log log(nullptr);
        Database db(folder.path() + "/CommonSoundsDB.db", Database::Access::Create, log);
        // One song of the pack uses three sounds: one that ships with the app, one that a test
        // serves, and one that the server lacks. Sound 2 is mapped twice, to show that it is
        // fetched once.
        for (const char* sql :
             {"CREATE TABLE songs (song_id INT, song_name, pack_name)",
              "INSERT INTO songs VALUES (1, 'noisy', 'Pond_Purchase')",
              "CREATE TABLE mapping (song_id INT, sound_id INT)",
              "INSERT INTO mapping VALUES (1, 1), (1, 2), (1, 3), (1, 2)",
              "CREATE TABLE sounds (sound_id INT, sound_name, sound_location)",
              "INSERT INTO sounds VALUES (1, 'shipped', 'Sfx'), (2, 'a & b', 'Sfx'), (3, 'gone', 'Sfx')"})
            EXPECT_TRUE(db.execute(sql));
        // An empty answer means status 200, so the first probe finds a connection. Paths without
        // an answer give 404.
        server.answer("/p1", {});
        restart();
    }

    /// On the same storage.
    void restart() {
        // emplace destroys the old app before it builds the new one, so the two never use the
        // storage at the same time.
        app.emplace(
            Options{.appDirectory = folder.path(), .storage = outer / "storage", .addresses = server.addresses()});
        awaitMainPanel(*app);
    }
    void tapButton(const char* item = "0") { app->tap(menuButton(*app, item)); }
    // The badge marks a pack that still has to be downloaded.
    bool badge(const char* item = "0") { return menuButton(*app, item).child("downbtn").visible(); }
    std::string text(const char* field) { return app->find(field).text(); }
    Files& files() { return app->platform().files; }
    Names downloaded() { return files().walk(downloadFolder()); }
    /// The server sends that share of the archive and then holds still, until the transfer times out and the mirror
    /// sends it whole.
    void stallAt(double share, const std::string& percent) {
        // A share of 0.25 sends 250 of the 1000 bytes. The transfer then hangs without closing, so
        // a timeout has to end it.
        server.answer(onServer, {std::string(1000, 'x'), 200, Manner::Stalled, share});
        server.answer(onMirror, {pond});
        app->platform().http.setRealTimeGrace(1s);
        tapButton();
        // Waiting for the shown percentage makes sure that the test goes on during the stall and
        // not before it.
        app->await("progress", [&] { return text("pertext") == percent; });
    }
    // What must hold after each cancelled or failed download: the menu is back, the badge is still
    // there, and neither a pack folder nor a half-unpacked one is left.
    void expectNothingGained() {
        EXPECT_TRUE(onMainPanel(*app) && badge());
        EXPECT_FALSE(app->app().downloads.downstarted() || files().exists(packFolder("Pond_Purchase")) ||
                     files().exists(storageFile("unpacking")));
    }

    // Members are destroyed in reverse order, so the app goes before the server and the folders
    // that it uses.
    const std::string pond = zipOf({"Pond_Purchase/SWF/quiet.art"});
    AppFolder folder;
    TempFolder outer;
    ScriptedServer server;
    std::optional<Driver> app;
};

TEST_F(Downloads, ATapFetchesThePackAndTurnsItsButtonsPlayable) {
    // `zip` will not store such paths, so names of the same length are changed afterwards.
    std::string archive =
        zipOf({"Pond_Purchase/SWF/quiet.art", "Pond_Purchase/x.xml.bak", "Pond_Purchase/x.png",
               "Pond_Purchase/link.xml", "Other_Purchase/Music/a.mp3", "UP/UP/evil.xml", "Rtmp/evil.xml"});
    // "UP/UP" and "../.." both have five characters, "Rtmp" and "/tmp" four, so the offsets
    // recorded in the archive still hold.
    archive = replaced(replaced(archive, "UP/UP", "../.."), "Rtmp", "/tmp");
    // The lookup's answer is a base address, and the archive's file name is appended to it.
    server.answer(lookup, {server.url("/elsewhere/")});
    // The body comes without a length, so the download has to succeed with no total to measure
    // against.
    server.answer("/elsewhere/Pond_Purchase.zip", {archive, 200, Manner::WithoutLength});
    app->app().nav.btn_name = "stories";
    const Point button = menuButton(*app, "0").stageBounds().centre();
    app->press(button);
    app->release(button);
    EXPECT_THAT((Names{text("downloadingText1"), text("sizetext"), text("downloadingText2")}),
                ElementsAre("Downloading The Pond", "4 MB", "Connecting to server..."));
    // The Back key must not break off a running download.
    app->key(DeviceKey::Back);
    awaitDownload(*app);

    EXPECT_THAT(server.takeRequests(), ElementsAre("/p1", lookup, "/elsewhere/Pond_Purchase.zip"));
    // The picture, the link and the two entries that point outside the folder are left out. The
    // name ending in ".xml.bak" is kept.
    EXPECT_THAT(downloaded(),
                ElementsAre("Other_Purchase/Music/a.mp3", "Pond_Purchase/SWF/quiet.art", "Pond_Purchase/x.xml.bak"));
    EXPECT_FALSE(readWholeFile(outer / "evil.xml"));
    EXPECT_THAT(app->app().nav.alldownloadedsongs, ElementsAre(0, 1, 2));
    // Buttons 0 and 2 stand for the same pack, so one download clears both badges. The story on
    // button 4 keeps its own.
    EXPECT_TRUE(!badge("0") && !badge("2") && badge("4"));
    tapButton("clickDisabled");
    EXPECT_EQ(app->scene(), scenes::sharedSounds);
    tapButton("2");
    EXPECT_EQ(app->scene(), scenes::blank);
}

TEST_F(Downloads, AStoryHasPathsOfItsOwn) {
    // Just the mirror has the story. The lookup and the first server answer 404, and the download
    // still gets through.
    server.answer("/site/wobbletune-googleplay/StoryFiles/Tale.zip", {zipOf({"Tale/DATA/a.xml"})});
    tapButton("4");
    EXPECT_EQ(text("downloadingText1"), "Downloading Tale");
    awaitDownload(*app);
    EXPECT_THAT(server.takeRequests(), ElementsAre("/p1", "/site/wobbletune-googleplay/downloadstory.php",
                                                   "/server/StoryFiles/Tale.zip", ::testing::_));
    EXPECT_TRUE(files().exists(storiesFolder() / "Tale/CSDone") && !badge("4"));
}

TEST_F(Downloads, FailingSourcesAreTriedByTurnsAtThePaceOfFramesUntilCancel) {
    // Three base addresses that cannot be used: a port where nothing should answer, a scheme other
    // than HTTP, and one with a line break. Each must be passed over in favour of the usual
    // sources.
    for (const std::string& base : Names{"http://127.0.0.1:1/", "file:///etc/", server.url("/x/\n")}) {
        server.answer(lookup, {base});
        server.answer(onServer, {pond, 500});
        // The cut comes after 99.9 percent of the body, so an almost complete archive must still
        // count as a failure.
        server.answer(onMirror, {pond, 200, Manner::Cut, 0.999});
        tapButton();
        app->tick(24);
        const Names asked = server.takeRequests();
        EXPECT_THAT(Names(asked.begin(), asked.begin() + 5), ElementsAre("/p1", lookup, onServer, onMirror, onServer))
            << base;
        // Two requests are the probe and the lookup. The other 26 allow about one attempt a frame
        // over 24 frames, so quick failures cannot turn into a flood of requests.
        EXPECT_LE(asked.size(), 2U + 26);
        // Cancel does not work from the start, so the test waits until the button is fully opaque.
        app->await("an active Cancel", [&] { return app->find("cancelBtn").alpha() == 1; });
        app->tap(app->find("cancelBtn"));
        expectNothingGained();
    }
}

TEST_F(Downloads, AStalledTransferShowsItsProgressAndTimesOut) {
    stallAt(0.25, "25%");
    EXPECT_NEAR(app->find("procBar").width(), app->find("procBg").width() / 4, 1e-6);
    const Rect screen = app->screen();
    EXPECT_EQ(app->find("MainProcBar").position(), Point(screen.width / 2, screen.height)) << "it stands on the bottom";
    // The app goes into the background during the stall. The transfer must still time out there
    // and finish from the mirror.
    app->platform().device.setIdleMode(IdleMode::KeepAwake);
    app->deactivate();
    awaitDownload(*app);
    EXPECT_FALSE(badge());
}

TEST_F(Downloads, FromAHundredPercentCancelIsDimAndInert) {
    // 999 of 1000 bytes are shown as 100%. Cancel goes by the figure shown, so it is already dim
    // although the body is incomplete.
    stallAt(0.999, "100%");
    EXPECT_EQ(app->find("cancelBtn").alpha(), 0.5);
    app->tap(app->find("cancelBtn"));
    awaitDownload(*app);
    EXPECT_FALSE(badge()) << "the download went on";
}

TEST_F(Downloads, TheProbeChainKeepsItsPlaceAndEndsInTheOfflineBox) {
    server.answer("/p1", {.status = 503});
    // The first tap goes through all three probes. The second starts at the last one, because the
    // chain does not return to its beginning.
    for (const Names& expected : {Names{"/p1", "/p2", "/p3"}, Names{"/p3"}}) {
        tapButton();
        const Clip ok = app->awaitClip("OkBtn");
        // The Back key must leave the box open; the text and OK are still there afterwards.
        app->key(DeviceKey::Back);
        EXPECT_EQ(std::pair(text("downloadingText2"), server.takeRequests()), std::pair(noConnection, expected));
        EXPECT_FALSE(app->find("cancelBtn") || app->find("procBg"));
        app->tap(ok);
        expectNothingGained();
    }
    server.answer("/p3", {});
    tapButton();
    // The connection is there but no source has the archive, so by now the app is busy trying them
    // in turn.
    app->wait(200ms);
    server.answer("/p3", {.status = 503}); // lost in the middle of the retries
    app->tap(app->awaitClip("OkBtn"));
    expectNothingGained();
}

TEST_F(Downloads, ABadArchiveOrAFailedWriteEndsLikeCancel) {
    std::string corrupt = pond;
    // The first match is the name in the entry's header and the second is the file's own text. The
    // change leaves the structure whole but makes the checksum wrong.
    corrupt[corrupt.find("quiet.art", corrupt.find("quiet.art") + 1)] = 'Q';
    // Four bad bodies: an archive cut in half, one with altered data, something that is no
    // archive, and a sound one that lacks the wanted pack.
    for (const std::string& archive :
         {pond.substr(0, pond.size() / 2), corrupt, std::string("<html>"), zipOf({"Other_Purchase/a.xml"})}) {
        server.answer(onServer, {archive});
        tapButton();
        awaitDownload(*app);
        expectNothingGained();
        EXPECT_THAT(downloaded(), IsEmpty());
    }
    server.answer(onServer, {pond});
    files().remove(downloadFolder());
    // A plain file now stands where the folder should be, so nothing can be written below it.
    files().write(downloadFolder(), "a file in the folder's way");
    tapButton();
    awaitDownload(*app);
    expectNothingGained();
}

TEST_F(Downloads, KilledAtAnyMomentTheNextStartRecovers) {
    Names many;
    for (int i = 0; i < 70; ++i) many.push_back(numbered("Pond_Purchase/SWF/", i, ".art"));
    server.answer(onServer, {zipOf(many)});
    int moments = 0;
    // Each round stops the app one frame later than the last, until a start finds the pack
    // complete and the badge gone.
    for (; badge(); ++moments) {
        ASSERT_LT(moments, 10);
        tapButton();
        app->tick(moments);
        // The pack folder may appear only with all 70 files in it. A partly filled one would pass
        // for a finished download.
        if (files().exists(packFolder("Pond_Purchase")))
            EXPECT_EQ(files().walk(packFolder("Pond_Purchase")).size(), many.size());
        // The storage as a kill would leave it, without the tidying of an orderly end.
        std::filesystem::copy(outer / "storage", outer / "killed", std::filesystem::copy_options::recursive);
        // The copy is made while the app still runs, and only then is the app closed. Whatever
        // closing changes in the storage is thrown away with the original.
        app.reset();
        std::filesystem::remove_all(outer / "storage");
        std::filesystem::rename(outer / "killed", outer / "storage");
        restart();
        EXPECT_FALSE(files().exists(storageFile("unpacking")));
    }
    // Fewer rounds would mean that the download ended before the kills could meet its different
    // stages.
    EXPECT_GE(moments, 3);
}

TEST_F(Downloads, TheSharedSoundsStepFetchesWhatIsMissingOnceAndSkipsWhatItCannot) {
    // What ships with the app is never fetched, even before the first-run copy has put it into storage.
    files().remove(sharedSound("Sfx/shipped"));
    // With this file the pack counts as present, so the tap goes straight to the sounds that its
    // song needs.
    files().write(packFolder("Pond_Purchase") / "MoreSWF/noisy.art", "");
    server.answer("/p1", {.status = 503});
    tapButton();
    EXPECT_EQ(std::pair(text("downloadingText1"), text("pertext")),
              std::pair(std::string("Downloading Required Files"), std::string("0%")));
    app->tap(app->awaitClip("OkBtn"));
    EXPECT_TRUE(badge() && app->scene() == scenes::panelHop);

    server.takeRequests();
    server.answer("/p3", {});
    server.answer("/sounds/CommonSounds/Sfx/a & b.mp3", {"fetched"});
    tapButton();
    awaitDownload(*app);
    // A probe comes before each sound. The shipped one is not asked for, the one mapped twice is
    // asked for once, and the one the server lacks is skipped without holding up the pack.
    EXPECT_THAT(server.takeRequests(),
                ElementsAre("/p3", "/sounds/CommonSounds/Sfx/a & b.mp3", "/p3", "/sounds/CommonSounds/Sfx/gone.mp3"));
    EXPECT_EQ(files().read(sharedSound("Sfx/a & b")), "fetched");
    EXPECT_FALSE(badge());

    // For a pack that is not in storage, the step must return to the menu and create no folder.
    app->app().nav.downFileName = "Absent_Purchase";
    app->app().scenes.goTo(scenes::toSharedSounds);
    EXPECT_TRUE(app->scene() == scenes::panelHop && !files().exists(packFolder("Absent_Purchase")));
}

TEST_F(Downloads, ActivityFilesComeFromTheTwoSitesByTurnsWithFourAttemptsEach) {
    const std::string path = "/wobbletune-googleplay/NewActivities_Purchase/SWF/";
    // Just "b.art" is served, and by one of the two sites. "a.art" runs through its four attempts,
    // while "b.art" arrives on the second.
    server.answer("/site" + path + "b.art", {"b"});
    DownloadDataDocClass& downloads = app->app().downloads;
    downloads.actNew = true;
    for (const char* name : {"a.art", "b.art"}) {
        // Cleared for each file, so the check on events concerns "b.art" alone.
        app->events.clear();
        downloads.DownloadFiles(name);
        app->wait(1s);
    }
    const std::string second = "/second" + path, first = "/site" + path;
    EXPECT_THAT(server.takeRequests(), ElementsAre(second + "a.art", first + "a.art", second + "a.art", first + "a.art",
                                                   second + "b.art", first + "b.art"));
    EXPECT_TRUE(app->events.size() == 1 && app->events[0].name == "nxtActFile");
    EXPECT_TRUE(downloads.checkingFileInDevice("b.art") && !downloads.checkingFileInDevice("a.art") &&
                !downloads.downstarted());
}

TEST_F(Downloads, ADownloadWaitsForTheCleanUp) {
    server.answer(onServer, {pond});
    // Set before the tap. Not even the probe may go out while it holds, and the download then
    // starts without a second tap.
    app->app().downloads.setCleaningUp(true);
    tapButton();
    app->wait(1s);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    app->app().downloads.setCleaningUp(false);
    awaitDownload(*app);
    EXPECT_FALSE(badge());
}

TEST_F(Downloads, TheLibraryVersionIsRecordedOnlyWhenEverySoundIsCopied) {
    // Opens the store anew at each call, so it reads what was saved rather than a value kept in
    // memory.
    const auto version = [&] { return Store(files(), app->platform().log, "commonSndsVer").number("ver"); };
    EXPECT_EQ(std::pair(version(), files().read(sharedSound("Sfx/shipped"))),
              std::pair(std::optional(2.0), std::optional<std::string>("shipped")));

    folder.put("CommonSounds/Sfx/deep/new.mp3", "new");
    // The recorded version is still current, so a start does not look for new sounds.
    restart();
    EXPECT_FALSE(files().exists(sharedSound("Sfx/deep/new")));
    Store older(files(), app->platform().log, "commonSndsVer");
    older.setNumber("ver", 1);
    // The older number has to reach storage before the restart, which reads it from there.
    older.flush();
    restart();
    EXPECT_TRUE(files().exists(sharedSound("Sfx/deep/new"))) << "an older library is copied again";
    files().remove(storageFile("CommonSounds/Sfx/deep"));
    // Without this the old record would still be read, and a failed copy could not be told from a
    // complete one.
    files().remove(storageFile("stores/commonSndsVer.xml"));
    files().write(storageFile("CommonSounds/Sfx/deep"), "a file in the folder's way");
    restart();
    // One sound could not be copied, so no version may be recorded. Otherwise later starts would
    // take the library for complete.
    EXPECT_EQ(version(), std::nullopt);
}

} // namespace
} // namespace wt::test
