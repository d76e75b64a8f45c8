/*
 * Tests picture stories, from the options view, where the child chooses to be read to or to read
 * alone, through the pages to the end view. The fixture downloads one tale: options art, three
 * pages with a clip to tap, XML with the text and its timing, and a two-second voice for each
 * page. `start` opens the tale and taps a choice. The highlight is judged by the pixels drawn, the
 * rest by clips, sounds and events.
 */
#include "player/PlayerBench.h"
#include "player/stories/StoryHost.h"

namespace wt::test {
namespace {

const std::string folder = "Stories_Purchase/Tale/";

struct Stories : ::testing::Test, PlayerBench {
    Stories() {
        define<StoryOptions>(scenes::storyOptions);
        define<StoryScreen>(scenes::story);

        Movie bg = block({0, 0, 1280, 720});
        bg.add(block({300, 300, 100, 100}), "forme");
        bg.add(block({600, 300, 100, 100}), "myself");
        download(folder + "OPTION_BG/Tale_OPTIONBG", Movie::of(bg, "bg"));

        // The layer is on all three pages, and so is the clip to tap. Its second frame carries the
        // label that sounds animals/A.
        Movie layer = block({-640, -360, 1280, 720}, 0xFFFFFF);
        layer.add(labelled(3, {{1, "stop"}, {2, "PS_2_A"}}), "a_TAP");
        Movie pages(3);
        pages.add(layer, "layer");
        download(folder + "SWF/Tale_SWF", pages);

        const std::string look =
            R"(font="Font1" textsize="25" marginLeft="0.2" marginTop="0.3" fontcolor="255" fonthighlight="0xFF0000")";
        // Two stories share the title and the later one counts. It has two scenes for three pages,
        // so the last page has no text. The @ in the first scene is not shown, and the narrow
        // second scene has to wrap.
        download(folder + "DATA/storiesData.xml", fmt::format(R"(<S>
            <STORY title="Tale"><SCENE {0}>older</SCENE></STORY>
            <STORY title="Tale">
              <SCENE {0} width="0.8" lyrics="0.2#0.8#1.4#1.6">MM @MM MM</SCENE>
              <SCENE {0} width="0.2">a text that must wrap</SCENE>
            </STORY></S>)",
                                                              look));
        for (int page = 1; page <= 3; ++page) download(numbered(folder + "MUSIC/snd_Tale_sc", page, ".mp3"), beep(2));
    }
    void open() { openFirstOf({{.openfile = "Tale", .gotoscene = "2-Stories"}}); }
    void start(const std::string& choice) {
        open();
        tapOn(shown("Tale_OPTIONBG").child("bg/" + choice));
    }
    int page() const { return shown("Tale_SWF").frame(); }
    /// Where the text's first column in the highlight's colour lies, as a share of its width; 1 for none.
    double litFrom() {
        // One row of pixels through the middle is scanned from the left. Only the exact colour
        // counts, so the blended edge of a letter is passed over.
        const Rect box = shown("storyText").stageBounds();
        for (int x = int(box.x); x < box.right(); ++x)
            if (pixel(x, int(box.centre().y)) == 0xFF0000) return (x - box.x) / box.width;
        return 1;
    }
    /// Which third of the text is drawn in the highlight's colour, from 1; 0 for none.
    int litThird() {
        const double from = litFrom();
        // Ten units are added so that a word starting just short of its third still counts there:
        // in a box 150 wide, 0.33 becomes 0.397, and 1 + int(1.19) is 2.
        return from < 1 ? 1 + int(3 * (from + 10 / shown("storyText").stageBounds().width)) : 0;
    }
};

TEST_F(Stories, TheHighlightFollowsTheVoice) {
    start("forme");
    EXPECT_EQ(shown("storyText").text(), "MM MM MM");
    EXPECT_EQ(shown("storyText").position(), Point(0.2 * 1280, 0.3 * 720)) << "at its margins";
    std::vector<int> lit;
    // The samples fall at 100, 500, 1100, 1800 and 2200ms. The first is before the mark at 0.2
    // seconds, the next three follow the marks at 0.2, 0.8 and 1.4, and the last is after the
    // two-second voice.
    for (const Millis step : {100ms, 400ms, 600ms, 700ms, 400ms}) {
        wait(step);
        lit.push_back(litThird());
        if (lit.size() == 2) EXPECT_LT(litFrom(), 0.05) << "the first word is lit from its first letter";
    }
    EXPECT_THAT(lit, ElementsAre(0, 1, 2, 3, 0));
}

TEST_F(Stories, PagesTurnFiveSecondsAfterTheVoiceAndAReplayReadsAloudAgain) {
    start("forme");
    EXPECT_FALSE(shown("stprevbutton"));
    // A page takes 2 seconds of voice and 5 of rest, so it turns at 7 seconds, between 6900 and
    // 7100ms.
    wait(6900ms);
    EXPECT_EQ(std::tuple(page(), TextField(shown("storyText")).lineCount()), std::tuple(1, 1));
    wait(200ms);
    EXPECT_EQ(page(), 2);
    EXPECT_GT(TextField(shown("storyText")).lineCount(), 1);
    wait(7s);
    EXPECT_TRUE(page() == 3 && !shown("storyText") && !shown("stnextbutton") && shown("stprevbutton"));
    wait(7s);
    EXPECT_THAT(events, ElementsAre("storyOver"));
    EXPECT_FALSE(shown("btnhome") || shown("stprevbutton"));

    tapOn(shown("finishVw").child("btnreplay"));
    EXPECT_EQ(std::tuple(scene(), page(), platform.sound.channelCount()), std::tuple(scenes::story, 1, 1));
    sounds.clear();
    tapOn(shown("btnhome"));
    EXPECT_TRUE(shown("Tale_OPTIONBG"));
    EXPECT_THAT(sounds, testing::Contains(testing::EndsWith("OPTION_BG/OptMusic.mp3")));
    tapOn(shown("btnhome"));
    EXPECT_EQ(scene(), scenes::mainPanel);
}

TEST_F(Stories, AButtonCancelsThePendingTurnAndSilencesThePage) {
    scope.files().write(sharedSound("animals/A"), beep(9));
    start("forme");
    // The voice ended at 2 seconds and the turn is due at 7. The button comes first, at 6; had the
    // old turn stayed pending, page 3 would be up when the page is read at 9.
    wait(6s);
    tapOn(shown("stnextbutton"));
    wait(3s);
    EXPECT_EQ(page(), 2);

    // The second page's voice is over by now, so the one channel counted below is the clip's. Its
    // sound lasts 9 seconds and would still be heard after the next button if the page did not
    // silence it.
    tapOn(shown("Tale_SWF").child("layer/a_TAP"));
    tick(3);
    EXPECT_EQ(platform.sound.channelCount(), 1) << "a clip that stays sounds once";
    sounds.clear();
    tapOn(shown("stprevbutton"));
    EXPECT_EQ(platform.sound.channelCount(), 1) << "only the new narration";
    EXPECT_EQ(page(), 1);
    EXPECT_THAT(sounds, ElementsAre(testing::HasSubstr("snd_Tale_sc1")));
}

TEST_F(Stories, AStoryReadByTheChildIsSilentAndNeverEnds) {
    start("myself");
    // A page read aloud would have turned twice in this time.
    wait(20s);
    EXPECT_EQ(std::tuple(page(), litThird()), std::tuple(1, 0));
    tapOn(shown("stnextbutton"));
    tapOn(shown("stnextbutton"));
    wait(20s);
    EXPECT_EQ(page(), 3);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(sounds, testing::Each(testing::Not(testing::HasSubstr("MUSIC"))));
}

TEST_F(Stories, MissingFilesNeverStrandTheChild) {
    // The removals add up through the test. The options art goes last, since `start` has to tap it
    // to get any further; without it only `open` can be tried.
    const auto remove = [&](const std::string& path) { scope.files().remove(downloadFolder() / folder / path); };
    start("forme");
    remove("DATA");
    start("forme");
    EXPECT_TRUE(!shown("storyText") && shown("stnextbutton") && shown("btnhome"));
    remove("SWF");
    start("forme");
    EXPECT_EQ(scene(), scenes::storyOptions);
    remove("OPTION_BG");
    // Leaving for the panel first closes the options that are still up, so the last `open` has to
    // build them anew.
    app.scenes.goTo(scenes::mainPanel);
    open();
    EXPECT_EQ(scene(), scenes::mainPanel);
}

} // namespace
} // namespace wt::test
