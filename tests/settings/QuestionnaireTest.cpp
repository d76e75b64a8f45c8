/*
 * Walks the settings' feedback questionnaire through a driven app against a small site server. A
 * test publishes an XML document of pages into the served folder, opens the tab, answers by
 * tapping and typing, then compares the posts the server received and the clips left on screen.
 * The document is read when the tab is tapped, so it must be published before that, while failures
 * can be switched on at a chosen moment.
 */
#include "drive/ParentArea.h"
#include "server/SiteServer.h"
#include "support/Bench.h"

namespace wt::test {
namespace {

using namespace drive;

// The declared count and the listed options are independent here, so a test can list more options
// than the page claims to have.
std::string page(std::string_view type, std::string_view question, int count = 0, const Names& options = {}) {
    std::string inside =
        fmt::format("<typez>{}</typez><question> {} </question><noofoptions>{}</noofoptions>", type, question, count);
    for (const std::string& option : options) inside += "<option>" + option + "</option>";
    return "<questionanswer>" + inside + "<yes>Glad</yes><no>Sorry</no></questionanswer>";
}

const std::string startPage = page("start", "Hi"), yesOrNo = page("radiobtn", "Q1", 2, {"Yes", "No"}),
                  thanks = page("thankYou", "");

struct Feedback : ::testing::Test {
    void SetUp() override {
        // The app probes this file to see whether it has a connection, so it must exist before the
        // settings open.
        writeWholeFile(site / "probe/1.html", "up");
        openSettingsTab(driver, "homebtn");
    }
    // The default count exceeds the number of pages in these tests, so the run ends at the
    // thankYou page and not because the count is used up.
    void publish(const std::string& pages, int count = 99) {
        writeWholeFile(site / "androidTemp/feedback.xml",
                       fmt::format("<r><questionanswer_head><nofoquestions>{}</nofoquestions>{}"
                                   "</questionanswer_head></r>",
                                   count, pages));
    }
    bool shown(std::string_view name) { return bool(driver.find(name)); }
    bool reads(std::string_view text) { return bool(findText(driver, text)); }
    void tap(std::string_view name) {
        driver.tap(driver.find(name));
        driver.tick(2);
    }
    void next() { tap("nextbutton2"); }
    // The clip is fetched before the tap and must still exist after it, which shows that tapping
    // the dimmed button did not leave the page.
    void expectNextDimmed() {
        const Clip button = driver.find("nextbutton2");
        EXPECT_EQ(button.alpha(), 0.2);
        next();
        EXPECT_TRUE(button);
    }
    void expectHomeView() { EXPECT_TRUE(shown("feedback") && !shown("cover") && !shown("mClip")); }
    static std::string form(std::string_view answers) {
        return "usermessage=" + percentEncoded(answers) + "&sendRequest=parse";
    }

    // The order of these three matters: the server needs the folder's path and the driver needs
    // the server's address, and they are destroyed in reverse.
    TempFolder site;
    SiteServer server{{site.path()}};
    Driver driver{{.server = server.url()}};
};

TEST_F(Feedback, EveryKindOfPageAddsItsShareToThePost) {
    publish(startPage + yesOrNo + page("checkbox", "Q2", 3, {"A", "B", "C", "unused"}) + page("slider", "skipped") +
            page("textbox", "A question of some width") + page("multitxtbox", "Q4", 3) + page("multitxtbox", "Q5", 1) +
            page("radiobtn", "Q6", 1, {"Agreed"}) + page("textbox", "Q7") + thanks);
    tap("feedback");
    EXPECT_FALSE(shown("cover") || shown("managerbuttons") || shown("nextbutton2"));
    EXPECT_EQ(driver.find("homebtn").frame(), 1);
    tap("startBtn");

    expectNextDimmed();
    const Rect screen = driver.screen();
    EXPECT_NEAR(driver.find("mClip").y(), 0.25 * screen.height, 1e-6) << "the dialog stands a quarter down";
    EXPECT_GT(driver.find("nextbutton2").stageBounds().x, screen.width / 2) << "Next is on the right";
    EXPECT_GT(findText(driver, "No").stageBounds().y, findText(driver, "Yes").stageBounds().bottom()) << "rows apart";
    // The choice is exclusive and the last tap wins, so the post says Yes.
    for (const char* label : {"No", "Yes"}) tapOption(driver, label);
    next();

    EXPECT_FALSE(reads("unused"));
    // A second tap on B clears it again, which leaves nothing chosen and Next dimmed.
    for (const char* label : {"B", "B"}) tapOption(driver, label);
    expectNextDimmed();
    // Tapped as C, A but posted as A@C@, in the order of the options.
    for (const char* label : {"C", "A"}) tapOption(driver, label);
    next();

    // The apostrophe and the semicolon are dropped, while the line break, # and the letters beyond
    // ASCII are kept.
    typeInBox(driver, 0, "it's;\n#é&");
    driver.wait(20s); // the connection is probed again meanwhile
    next();

    // A lone space does not count as an answer. Once deleted, the second box is left out of the
    // post altogether: X@, then the third box cut from 200 to 150 characters.
    typeInBox(driver, 1, " ");
    expectNextDimmed();
    typeInBox(driver, 1, "\b");
    typeInBox(driver, 2, std::string(200, 'z'));
    typeInBox(driver, 0, "X;'!@#$%&*()\n");
    next();

    typeInBox(driver, 0, "e@#;\n");
    next();
    tapOption(driver, "Agreed");
    next();
    next();

    // Answers are joined by # and the parts of one answer by @. The start and slider pages add
    // nothing, Q5 and Q6 with their single option add an answer without the question, the empty Q7
    // adds Q7##, and the thankYou page adds null#.
    EXPECT_THAT(server.posts(), ElementsAre(form("Q1#Yes#Q2#A@C@#A question of some width#its\n#é&#Q4#X@" +
                                                 std::string(150, 'z') + "@#e@#;#Agreed#Q7##null#")));
    EXPECT_TRUE(reads("Glad"));
    tap("reviewBtn");
    EXPECT_THAT(driver.openedUrls(), ElementsAre(server.url() + "/index.html"));
    tap("homebtn");
    EXPECT_FALSE(shown("feedback"));
}

TEST_F(Feedback, AnAbandonedRunLeavesOnlyItsYesOrNo) {
    publish(yesOrNo + startPage + thanks);
    tap("feedback");
    tapOption(driver, "Yes");
    next();
    driver.key(DeviceKey::Back);

    // The new document asks nothing, so Glad can only come from the Yes of the abandoned run,
    // while the post shows that Q1 itself was forgotten.
    publish(thanks);
    openSettingsTab(driver, "homebtn");
    tap("feedback");
    EXPECT_TRUE(reads("Glad"));
    EXPECT_THAT(server.posts(), ElementsAre(form("null#")));
}

TEST_F(Feedback, LostAnswersCanBeGivenAgain) {
    publish(yesOrNo + thanks);
    tap("feedback");
    for (const char* label : {"Yes", "No"}) tapOption(driver, label);
    // Switched on after the document has loaded, so that it is the post that fails.
    server.setFailing(true);
    next();
    EXPECT_TRUE(reads("Sorry"));
    tap("mailusBtn");
    EXPECT_THAT(driver.openedUrls(), ElementsAre(::testing::EndsWith(Device::appVersion() + "%0A")));
    tap("homebtn");
    expectHomeView();
}

TEST_F(Feedback, LeavingDoesNotCancelThePost) {
    publish(startPage + thanks);
    tap("feedback");
    const Point start = *driver.touchPoint(driver.find("startBtn"));
    // Pressed and released directly, because the fixture's tap would run two ticks and Back has to
    // arrive before them.
    driver.press(start);
    driver.release(start);
    driver.key(DeviceKey::Back);
    awaitMainPanel(driver);
    driver.tick(2);
    EXPECT_THAT(server.posts(), ElementsAre(form("null#")));
}

TEST_F(Feedback, EveryFailureOfTheNetworkShowsTheBoxWhichOnlyOkLeaves) {
    const auto expectBox = [&] {
        driver.awaitClip("OkBtn");
        EXPECT_TRUE(reads("Couldn't connect to server. Please try again."));
        const Rect screen = driver.screen();
        EXPECT_EQ(driver.find("MainProcBar").position(), Point(screen.width / 2, screen.height));
        // Back must leave the box standing, otherwise the tap on OkBtn that follows would find
        // nothing.
        driver.key(DeviceKey::Back);
        tap("OkBtn");
        expectHomeView();
        EXPECT_EQ(driver.find("homebtn").frame(), 2);
        server.setFailing(false);
    };
    tap("feedback"); // the probe passes, but nothing is published
    expectBox();

    publish(yesOrNo + thanks);
    server.setFailing(true);
    tap("feedback");
    expectBox();

    tap("feedback");
    ASSERT_TRUE(reads("Q1"));
    // Nothing is tapped this time: the box has to come from the repeated probe while a question is
    // open.
    server.setFailing(true);
    expectBox();

    driver.key(DeviceKey::Back);
    awaitMainPanel(driver);
}

TEST_F(Feedback, ADocumentWithoutAnEndPostsNothing) {
    // The first document promises five pages but has one, and the second has its thankYou page
    // beyond the count of one. Both runs end without reaching it.
    for (const auto& [pages, count] : {std::pair{startPage, 5}, {startPage + thanks, 1}}) {
        publish(pages, count);
        tap("feedback");
        tap("startBtn");
        expectHomeView();
    }
    publish("<broken");
    tap("feedback");
    EXPECT_FALSE(shown("cover") || shown("mClip"));
    tap("homebtn");
    expectHomeView();
    EXPECT_THAT(server.posts(), IsEmpty());
}

} // namespace
} // namespace wt::test
