/*
 * Drives the whole app through the phonics page: fetching packs, opening letter groups, playing
 * songs and activities in a run, and getting home when something is missing. The fixture starts
 * the app on first use from a folder of its own, so a test that changes the catalogue or the menu
 * has to do so before it touches the app. Many checks read the group panel, whose frame number
 * gives the letter.
 */
#include "drive/Tour.h"
#include "support/Fixtures.h"

namespace wt::test {
namespace {

using namespace drive;

struct Phonics : ::testing::Test {
    Driver& app() { return driver ? *driver : driver.emplace(Options{.appDirectory = folder.path()}); }
    Item item(const std::string& name) { return tourItems(app(), "phonics/" + name).front(); }
    void open(const std::string& name) { item(name).open(app()); }
    void play(const std::string& name) {
        Visit visit{app()};
        item(name).play(visit);
    }
    // Opening an entry also brings in its pack, which is then in place for later runs.
    void fetchPackOf(const std::string& name) {
        open(name);
        returnToMainPanel(app());
    }
    /// Before the app starts.
    void editEntry(const std::string& name, const std::string& attribute, const std::string& value) {
        Xml catalogue = Xml::parse(readWholeFile(folder.path() + "/RhymeData.xml").value()).value();
        // The section and the entry must exist, since neither search result is checked. Only the
        // first child of the entry is changed, and an attribute it lacks is not added.
        Xml& section = *std::ranges::find(catalogue.children, "PHONICS", &Xml::name);
        for (auto& [key, old] : std::ranges::find(section.children, name, &Xml::name)->children.front().attributes)
            if (key == attribute) old = value;
        folder.put("RhymeData.xml", catalogue.toDocument());
    }
    int letterButtons() {
        return int(app().findAll([](const Clip& clip) { return clip.name().starts_with("phonBtn"); }).size());
    }
    // Waits for the group panel, then reads the letter from its frame: 1 is a, 17 is q.
    int openGroup() { return app().awaitClip("cancelBtn").parent().frame(); }

    AppFolder folder;
    // Declared after the folder so that the app is destroyed before the folder it runs from.
    std::optional<Driver> driver;
};

TEST_F(Phonics, ThePageShowsAPacksLettersOnceItIsCompleteAndAGroupHidesTheStrip) {
    openFromMenu(app(), "phonics");
    const Clip back = app().awaitClip("btnBack"), download = app().find("Phonics_PtoZ_Purchase");
    EXPECT_EQ(letterButtons(), 0);
    app().scrollTo(download);
    app().tap(download);
    awaitDownload(app());
    // P to Z makes 11 letters, and the D to O pack is still on offer.
    EXPECT_TRUE(letterButtons() == 11 && !download.visible() && app().find("Phonics_DtoO_Purchase"));

    const Clip letter = app().find("phonBtn17");
    const Rect place = letter.stageBounds();
    app().tap(letter);
    EXPECT_TRUE(openGroup() == 17 && !back.visible() && letterButtons() == 0 && !app().find("phonForeground"));
    app().tap(Point{640, 110}); // the panel, between its buttons
    EXPECT_EQ(openGroup(), 17);

    app().tap(app().find("cancelBtn"));
    const Clip foreground = app().find("phonForeground");
    EXPECT_DOUBLE_EQ(foreground.y(), 720 + 0.17 * foreground.height());
    EXPECT_EQ(letter.stageBounds(), place);
    app().tap(back);
    awaitMainPanel(app());
}

TEST_F(Phonics, TheRunGoesOnAcrossLettersAndPacksAndFromZToA) {
    for (const char* name : {"a", "d", "p"}) fetchPackOf(name);
    for (const Names& run :
         {Names{"b_for_bear", "c", "c_for_car"}, Names{"c_for_cow", "c_for_carrot", "d", "d_for_dog"},
          Names{"o_for_octopus", "p", "p_for_pumpkin"}, Names{"z_for_zipper", "a", "a_for_ant"}}) {
        open(run.front());
        // Only the first entry of a run is opened; the later ones have to start by themselves when
        // the one before ends.
        for (const std::string& name : run) play(name);
        app().tap(app().awaitClip("actHome"));
        // The group is that of the last entry's first letter: c_for_car gives 'c' - 'a' + 1 = 3.
        EXPECT_EQ(openGroup(), run.back().front() - 'a' + 1);
        returnToMainPanel(app());
    }
    EXPECT_THAT(app().platform().log.takeMissing(), IsEmpty());
}

TEST_F(Phonics, BeforeAMissingPackTheNoteLeadsBackToTheLastLetter) {
    // Z comes first because opening c_for_carrot fetches the A to C pack, after which the run
    // would pass from Z to a without a note.
    for (const std::string last : {"z_for_zipper", "c_for_carrot"}) {
        open(last);
        play(last);
        EXPECT_TRUE(app().find("notePlaylist") && !app().find("btnhome")) << last;
        app().tap(app().find("longpopupclose"));
        EXPECT_EQ(openGroup(), last.front() - 'a' + 1);
        returnToMainPanel(app());
    }
}

TEST_F(Phonics, APackFolderOrArtThatHasGoneNeverStrandsTheChild) {
    open("a");
    Files& files = app().platform().files;
    // Only the next activity's art goes, so the song still plays to its end and the child lands on
    // group 1.
    files.remove(packFolder("Phonics_AtoC_Free") / "SWF/a_for_ant.art");
    play("a");
    EXPECT_EQ(openGroup(), 1);
    app().wait(1s);
    app().tap(app().find("a$1$0"));
    app().wait(1s);
    files.remove(packFolder("Phonics_AtoC_Free"));
    // What was tapped is already running when its folder goes; the long wait leaves it time to end
    // and the note to appear.
    app().awaitClip("longpopupclose", 60s);
    returnToMainPanel(app());
}

TEST_F(Phonics, ARepeatedSongAdvancesAfterItsLastPlay) {
    editEntry("a", "NUMTIMES", "2");
    open("a");
    app().awaitClip("actHome", 120s);
    // By the time the next activity shows its home button, the song must have been started exactly
    // twice.
    EXPECT_EQ(std::ranges::count_if(app().sounds, [](const auto& play) { return contains(play.path, "song_a"); }), 2);
}

TEST_F(Phonics, AnActivityOpensWithItsInstruction) {
    editEntry("a_for_ant", "STARTSOUND", "Tap_the_ants");
    open("a_for_ant");
    app().awaitClip("actHome");
    EXPECT_EQ(app().heard("zz_Games/Tap_the_ants"), 1);
}

TEST_F(Phonics, AnUnknownTypeLeavesItsArtUnplayedUnderAHomeButton) {
    editEntry("a_for_ant", "ACTIVITYTYPE", "Nonesuch");
    open("a_for_ant");
    const Clip home = app().awaitClip("actHome");
    EXPECT_EQ(home.position(), (Point{20, 17}));
    app().tap(home);
    EXPECT_EQ(openGroup(), 1);
}

TEST_F(Phonics, AMainPanelButtonStartsALettersSongAndNothingElse) {
    std::string buttons;
    for (const char* name : {"d", "d_for_dog", "nothing"})
        buttons +=
            fmt::format("<button openfile='{}' button_name='free' actualcategory='phonics' column='0.02' row='1' "
                        "gotoscene='1-LoadPhonics' scale='scalingwidth-0.1' downloadname='Phonics_DtoO_Purchase'>"
                        "btn.art</button>",
                        name);
    putMenu(folder,
            "<category><subpanel background='bg.art' bgscale='scalingwidth-1'>" + buttons + "</subpanel></category>");
    openFromMenu(app(), "d");
    play("d");
    app().tap(app().awaitClip("actHome"));
    EXPECT_TRUE(app().scene() == scenes::mainPanel && app().app().nav.backfromPhonics);
    // An activity's entry and an unknown name both leave the main panel up; of the three buttons
    // only the letter's own starts anything.
    for (const char* name : {"d_for_dog", "nothing"}) {
        openFromMenu(app(), name);
        EXPECT_TRUE(app().scene() == scenes::mainPanel) << name;
    }
}

} // namespace
} // namespace wt::test
