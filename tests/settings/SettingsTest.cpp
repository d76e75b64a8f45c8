#include "drive/ParentArea.h"
#include "packs/App.h"
#include "platform/storage/Store.h"
#include "support/Bench.h"

namespace wt::test {
namespace {

using namespace drive;

struct Settings : ::testing::Test {
    void SetUp() override { restart(); }
    void restart() { driver.emplace(Options{.appDirectory = appFolder.path(), .storage = storage.path()}); }
    Files& files() { return driver->platform().files; }
    bool shown(std::string_view name) { return bool(driver->find(name)); }
    void tap(std::string_view name) { driver->tap(driver->find(name)); }
    void back() {
        driver->key(DeviceKey::Back);
        driver->tick();
    }
    Names textsIn(const Clip& root) {
        Names texts;
        for (const Clip& field : driver->findAll(&Clip::isText, root)) texts.push_back(field.text());
        return texts;
    }

    AppFolder appFolder;
    TempFolder storage;
    std::optional<Driver> driver;
};

TEST_F(Settings, OnlyTheRightAnswerOpensThem) {
    const std::function<void(int)> refusals[] = {
        [&](int sum) { tapDigit(*driver, sum / 10), tapDigit(*driver, (sum + 1) % 10); },
        [&](int sum) { tapDigit(*driver, 0), tapDigit(*driver, sum % 10); },
        [&](int sum) { tapDigit(*driver, sum / 10), tap("cancelBtn"); },
        [&](int sum) { tapDigit(*driver, sum / 10), back(); },
        [&](int) {
            driver->tap(Point{5, 5});
        },
    };
    for (const auto& refuse : refusals) {
        refuse(askParentalQuestion(*driver));
        EXPECT_TRUE(onMainPanel(*driver));
    }
    std::set<int> sums;
    for (int i = 0; i < 2000; ++i, back()) sums.insert(askParentalQuestion(*driver));
    EXPECT_EQ(std::pair(*sums.begin(), *sums.rbegin()), std::pair(12, 27));

    const int sum = askParentalQuestion(*driver);
    tapDigit(*driver, sum / 10);
    EXPECT_THAT(driver->find("wrongAnsTxt").text(), ::testing::EndsWith(numbered(" = ", sum / 10, "_")));
    driver->sounds.clear();
    tapDigit(*driver, sum % 10);
    EXPECT_EQ(driver->scene(), scenes::settings);
    EXPECT_FALSE(shown("SettingButton") || shown("parentalLock") || shown("scrollingButtonClip"));
    EXPECT_TRUE(driver->sounds.empty() && driver->platform().census().channels == 1) << "the music plays on";
}

TEST_F(Settings, EachViewSelectsItsTabAndLeavesNothingBehind) {
    awaitMainPanel(*driver);
    const auto before = driver->platform().census();
    openSettingsTab(*driver, "homebtn");
    const struct {
        const char *button, *view;
        bool credits;
    } steps[] = {{"faq", "faqcat", true},
                 {"creditsbtn", "nrAllCredits", true},
                 {"fileman", "nofiletext", false},
                 {"homebtn", "managerbuttons", false}};
    for (const auto& step : steps) {
        tap(step.button);
        for (const auto& other : steps) {
            EXPECT_EQ(shown(other.view), &other == &step) << step.button;
            if (&other != &steps[1]) EXPECT_EQ(driver->find(other.button).frame(), &other == &step ? 2 : 1);
        }
        EXPECT_EQ(shown("creditsbtn"), step.credits) << step.button;
    }
    const Rect screen = driver->screen();
    EXPECT_EQ(driver->find("managerbuttons").position(), Point(screen.width / 2, 0.35 * screen.height));
    EXPECT_EQ(driver->find("settingshadow").position(), Point(screen.width / 2, screen.height));
    tap("faq");
    tap("creditsbtn");
    const Clip credits = driver->find("nrAllCredits");
    EXPECT_NEAR(credits.y() + 1.1 * credits.height(), screen.height, 1e-6) << "the credits stand near the bottom";
    tap("fullcredits");
    EXPECT_THAT(driver->openedUrls(), ElementsAre(driver->app().addresses.contentSite + "/credits.php"));
    back();
    awaitMainPanel(*driver);
    EXPECT_EQ(driver->platform().census().objects, before.objects);
    EXPECT_EQ(driver->platform().census().listeners, before.listeners);
}

TEST_F(Settings, ThePromptReturnsUntilTheAppIsRated) {
    const Action dismissals[] = {[&] { tap("cancelBtn"); }, [&] { back(); }, [&] { driver->tap(Point{5, 700}); }};
    for (const Action& dismiss : dismissals) {
        enterSettings(*driver);
        ASSERT_TRUE(shown("RateUs"));
        dismiss();
        EXPECT_TRUE(shown("managerbuttons") && !shown("RateUs") && !shown("cover"));
        tap("backBtn1");
    }
    enterSettings(*driver);
    tap("reviewUs");
    EXPECT_THAT(driver->openedUrls(), ElementsAre(driver->app().addresses.storePage));
    EXPECT_FALSE(shown("cover"));
    restart();
    enterSettings(*driver);
    EXPECT_FALSE(shown("RateUs"));
}

TEST_F(Settings, MailLinksAreEncoded) {
    Addresses addresses = Addresses::servedBy("http://127.0.0.1:1");
    addresses.storePage = "https://store.example/?a=1&b#c";
    driver.emplace(Options{.addresses = addresses});
    openSettingsTab(*driver, "homebtn");
    tap("btnsupport");
    tap("mailfriend");
    EXPECT_THAT(driver->openedUrls(),
                ElementsAre("mailto:support@wobbletune.example?subject=Wobbletune%20Support%20%28GooglePlay%29&body=" +
                                percentEncoded("Hello,\n\nYour Message : \n\n\n\n----- DO NOT EDIT BELOW -----\n"
                                               "Wobbletune Version : " +
                                               Device::appVersion()),
                            ::testing::MatchesRegex("mailto:\\?subject=Wobbletune&body=Hi%2C[^ &#]*"
                                                    "%3Fa%3D1%26b%23c%0A%0ACheers%21")));
}

TEST_F(Settings, HelpListsOneCategoryAndKeepsTheBackKey) {
    const auto item = [](std::string_view category, std::string_view name) {
        return fmt::format("<questionanswer category='{0}'><question>{1}?</question><option>{1}!</option>"
                           "</questionanswer>",
                           category, name);
    };
    appFolder.put("faq.xml", "<feedback_info><questionanswer_head>" + item("general", "a") + item("other", "b") +
                                 item("unknown", "c") + item("other", "d") + "</questionanswer_head></feedback_info>");
    const auto page = [&] { return textsIn(driver->find("FAQ1")); };
    openSettingsTab(*driver, "faq");
    EXPECT_THAT(page(), ElementsAre("a?"));
    EXPECT_GE(driver->find("faqcat").stageBounds().y, driver->find("faqtext").stageBounds().bottom())
        << "the categories come below the heading";
    tap("other");
    EXPECT_THAT(page(), ElementsAre("b?", "d?"));
    EXPECT_EQ(std::pair(driver->find("general").frame(), driver->find("other").frame()), std::pair(1, 2));
    driver->tap(findText(*driver, "d?").parent());
    EXPECT_THAT(page(), ElementsAre("d?", "d!"));
    const Rect frame = driver->find("FAQ").stageBounds(), backButton = driver->find("backForfaq").stageBounds();
    EXPECT_TRUE(backButton.x > frame.centre().x && backButton.y < frame.centre().y) << "in the top right corner";
    tap("backForfaq");
    EXPECT_THAT(page(), ElementsAre("b?", "d?"));
    driver->tap(findText(*driver, "d?").parent());
    for (int presses = 0; presses < 2; ++presses) {
        back();
        EXPECT_THAT(page(), ElementsAre("b?", "d?"));
        EXPECT_FALSE(shown("cover"));
    }

    // Two taps before the first read has completed.
    for (const char* name : {"general", "fileman"}) {
        const Point at = *driver->touchPoint(driver->find(name));
        driver->press(at);
        driver->release(at);
    }
    driver->tick();
    EXPECT_FALSE(shown("FAQ1"));

    appFolder.put("faq.xml", "<broken");
    tap("faq");
    EXPECT_TRUE(shown("faqcat") && !shown("FAQ1"));
    back();
    awaitMainPanel(*driver);
}

TEST_F(Settings, TheFileManagerShowsSizesAndDeletesOnlyWhatWasConfirmed) {
    appFolder.put("filemanager.xml", R"(<filemanager>
        <fileman fileName="A_Free" fileDispName="A" size="1048575"/>
        <fileman fileName="B_Free" fileDispName="B" size="2097151"/>
        <fileman fileName="NewActivities_Purchase" fileDispName="Activities" size="99999999"/>
        <fileman fileName="Stories_Purchase" fileDispName="Stories" size="99999999"/></filemanager>)");
    restart();
    for (const char* folder : {"A_Free/CSDone", "B_Free/CSDone", "NewActivities_Purchase", "Stories_Purchase/s/SWF"})
        files().makeFolder(downloadFolder() / folder);
    files().write(downloadFolder() / "stray", "");
    const auto rows = [&] { return textsIn(driver->find("delmovie").parent()); };
    const auto ask = [&](std::string_view name) {
        const Clip button = downloadRow(*driver, name).child("delbutton");
        driver->scrollTo(button);
        driver->tap(button);
    };
    openSettingsTab(*driver, "fileman");
    const Names all = {"A", "< 1 MB", "B", "1 MB", "Activities", "< 1 MB", "Stories", "1 Files", "stray", ""};
    EXPECT_EQ(rows(), all);

    ask("B");
    EXPECT_EQ(driver->find("dialogtext").text(), "Do you wish to delete \nB?");
    tap("btndialogno");
    ask("B");
    back();
    EXPECT_FALSE(shown("cover"));
    EXPECT_EQ(rows(), all);

    for (const char* name : {"a", "b"}) files().write(activityFilesFolder() / name, std::string(1'200'000, ' '));
    for (const char* name : {"B", "stray"}) {
        ask(name);
        tap("btndialogyes");
    }
    EXPECT_THAT(rows(), ElementsAre("A", "< 1 MB", "Activities", "2 MB", "Stories", "1 Files"));
    EXPECT_TRUE(driver->app().downloads.checkingFileInDevice("A_Free"));
    EXPECT_EQ(driver->find("fileman").frame(), 2);
}

TEST_F(Settings, OldDownloadsAreDeletedOnlyAtTheFirstStart) {
    const File old = downloadFolder() / "Old_Free/a", sound = storageFile("CommonSounds/kept.mp3");
    Store flags(files(), driver->platform().log, "contentDel");
    ASSERT_TRUE(flags.flag("flag")) << "with nothing to delete, it is done at once";
    flags.clear();
    flags.flush();
    for (const bool first : {true, false}) {
        files().write(old, "a");
        files().write(sound, "a");
        restart();
        awaitMainPanel(*driver);
        EXPECT_EQ(files().exists(old), !first);
        EXPECT_TRUE(files().exists(sound));
    }
}

TEST_F(Settings, MissingArtIsNoDeadEnd) {
    const auto without = [&](const std::string& art, const Action& steps) {
        const AppFolder damaged;
        damaged.remove("library/" + art + ".art");
        driver.emplace(Options{.appDirectory = damaged.path()});
        files().makeFolder(downloadFolder() / "A_Free");
        awaitMainPanel(*driver);
        steps();
        EXPECT_FALSE(shown("cover")) << art;
        EXPECT_NO_THROW(returnToMainPanel(*driver)) << art;
    };
    without("parentalLock", [&] { tap("SettingButton"); });
    without("settingsbox", [&] {
        const int sum = askParentalQuestion(*driver);
        tapDigit(*driver, sum / 10);
        tapDigit(*driver, sum % 10);
    });
    without("RateUs", [&] { enterSettings(*driver); });
    without("DialogBox", [&] {
        openSettingsTab(*driver, "fileman");
        tap("delbutton");
    });
    without("FAQ", [&] {
        openSettingsTab(*driver, "faq");
        driver->tap(driver->find("FAQ1").childAt(1));
    });
}

} // namespace
} // namespace wt::test
