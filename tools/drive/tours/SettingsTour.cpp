/*
 * Tours the settings screens as five items, each made of a function that opens the screen and one
 * that plays it. The play function puts the number of things to do in visit.has and adds a name to
 * visit.solved for each one done. The help and feedback totals come from the content files and the
 * links total from the art, so a question, page or button that the tour does not get to leaves the
 * two unequal. A check that fails throws Stuck and ends the item. The openers do real work that
 * the players build on, above all openDownloads, which fetches the pack that playDownloads
 * deletes.
 */
#include "drive/ParentArea.h"
#include "drive/tours/ArtCounts.h"
#include "drive/tours/Items.h"
#include "platform/Platform.h"
#include "server/SiteServer.h"

namespace wt::drive {
namespace {

// The text is read after the word "expected", so callers pass a phrase such as "a help file".
void expectThat(bool holds, const std::string& what) {
    if (!holds) throw Stuck("expected " + what);
}

// `opened` must be the driver's live list, as it is read again after the tap. It has to have grown
// by exactly one: a tap that opens nothing fails, and so does one that opens two addresses.
void followLink(Visit& visit, const std::string& button, std::string_view partOfAddress) {
    const auto& opened = visit.driver.openedUrls();
    const std::size_t before = opened.size();
    visit.driver.tap(visit.driver.find(button));
    expectThat(opened.size() == before + 1 && contains(opened.back(), partOfAddress), button + " to open its link");
    visit.solved.insert(button);
}

void playHome(Visit& visit) {
    Driver& driver = visit.driver;
    // The buttons of the view but the questionnaire's, which has an item of its own.
    auto links = placedNames(*itemArt(driver, "managerbuttons"), ".+");
    // Left in, it would raise the total by one that this item never solves.
    links.erase("feedback");
    visit.has = links.size();
    // The prompt need not come up. When it does, it is pictured and then cancelled before the
    // links are tapped.
    if (driver.find("RateUs")) {
        driver.wait(2s);
        visit.picture("prompt");
        driver.tap(driver.find("cancelBtn"));
    }
    visit.picture("links");
    followLink(visit, "btnsupport", "subject=Wobbletune%20Support");
    followLink(visit, "mailfriend", "mailto:?");
    followLink(visit, "btnreview", "http");

    returnToMainPanel(driver);
    // For a two-digit number such as 42 the division leaves 4, so the picture shows the question
    // with just one digit tapped.
    tapDigit(driver, askParentalQuestion(driver) / 10);
    visit.picture("question");
}

void playHelp(Visit& visit) {
    Driver& driver = visit.driver;
    const Xml help = driver.readXml("faq.xml");
    expectThat(help.child("questionanswer_head"), "a help file");
    visit.has = help.child("questionanswer_head")->children.size();
    std::string category;
    for (const Xml& item : help.child("questionanswer_head")->children) {
        // exchange stores the new category and gives back the old one, so categories A, A, B yield
        // true, false, true. The entries of a category must stand together in the file: one that
        // came back later would be tapped and pictured a second time.
        const bool first = std::exchange(category, item.attribute("category")) != item.attribute("category");
        if (first) {
            driver.tap(driver.find(category));
            visit.picture(category);
        }
        // The text is only a part of the line, and its parent is what takes the scrolling and the
        // tap.
        const Clip line = findText(driver, item.childText("question")).parent();
        driver.scrollTo(line);
        driver.tap(line);
        expectThat(bool(findText(driver, item.childText("option"))), "the answer to " + item.childText("question"));
        if (first) visit.picture("answer");
        // Each turn of the loop looks for its question in the list, so the answer has to be left
        // first.
        driver.tap(driver.find("backForfaq"));
        visit.solved.insert(item.childText("question"));
    }
}

/// The first button of the menu whose pack has a row of its own in the list of downloads.
MenuItem downloadableItem(const Driver& driver) {
    for (const MenuItem& item : menuItems(driver))
        if (item.downloadname.ends_with("_Purchase") || item.downloadname.ends_with("_Free")) return item;
    throw Stuck("nothing on the menu can be downloaded");
}

// Turns a pack's file name into the title by which downloadRow finds its row.
std::string displayName(const Driver& driver, std::string_view pack) {
    for (const Xml& entry : driver.readXml("filemanager.xml").children)
        if (entry.attribute("fileName") == pack) return entry.attribute("fileDispName");
    throw Stuck(fmt::format("the pack list lacks {}", pack));
}

// The fetch comes first so that the pack is there to be deleted once the tab is open.
void openDownloads(Driver& driver) {
    fetchFromMenu(driver, downloadableItem(driver).openfile);
    openSettingsTab(driver, "fileman");
}

void playDownloads(Visit& visit) {
    Driver& driver = visit.driver;
    // Asks again for the item that openDownloads fetched. Both calls take the first match in menu
    // order, so they agree as long as the menu stays the same in between.
    const MenuItem item = downloadableItem(driver);
    const std::string name = displayName(driver, item.downloadname);
    const Clip button = downloadRow(driver, name).child("delbutton");
    driver.scrollTo(button);
    driver.tap(button);
    visit.picture("asking");
    driver.tap(driver.find("btndialogyes"));
    expectThat(!downloadRow(driver, name), name + " to be gone");
    visit.picture("deleted");

    // The deletion must show in two places: the row has left the list, and the button on the main
    // panel has its download badge again.
    returnToMainPanel(driver);
    expectThat(menuButton(driver, item.openfile).child("downbtn").visible(), "the badge to be back");
    // Fetching once more proves that a deleted pack can come back, and leaves it in place as it
    // was before. Only then does the pack count as solved.
    fetchFromMenu(driver, item.openfile);
    // The one pack, gone and back.
    visit.has = 1;
    visit.solved.insert(name);
}

void openCredits(Driver& driver) {
    openSettingsTab(driver, "faq");
    driver.tap(driver.find("creditsbtn"));
    driver.awaitClip("nrAllCredits");
}

void openQuestionnaire(Driver& driver) {
    openSettingsTab(driver, "homebtn");
    driver.tap(driver.find("feedback"));
    driver.awaitClip("startBtn");
}

/// The pages with questions, between the greeting and the thanks, of the questionnaire that the built site serves.
std::size_t questionPages(const Driver& driver) {
    // The count is read from the built site's file, which says nothing about a questionnaire that
    // comes from elsewhere.
    if (!driver.server()) throw Stuck("only the built site's questionnaire can be counted");
    const auto text = readWholeFile(builtContent("site") + "/androidTemp/feedback.xml");
    const auto questionnaire = Xml::parse(text.value_or(""));
    const Xml* head = questionnaire ? questionnaire->child("questionanswer_head") : nullptr;
    if (!head) throw Stuck("the built site has no questionnaire");
    // The greeting and the thanks are entries too, told apart by their type: start, three
    // questions and thankYou count as 3.
    return std::size_t(std::ranges::count_if(head->children, [](const Xml& item) {
        const std::string type = item.childText("typez");
        return item.name == "questionanswer" && type != "start" && type != "thankYou";
    }));
}

void playQuestionnaire(Visit& visit) {
    Driver& driver = visit.driver;
    visit.has = questionPages(driver);
    driver.tap(driver.find("startBtn"));
    for (int page = 1; driver.find("nextbutton2"); ++page) {
        // The clip itself is kept, because the following page has a button of the same name. After
        // the tap it is this one that must be gone, whether or not another has taken its place.
        const Clip next = driver.find("nextbutton2");
        const auto rows = driver.findAll([](const Clip& clip) { return clip.symbolName() == "radiobtn"; });
        // A page without radio buttons takes typed text. The check of the posted answers below
        // looks for "boats", so changing this line means changing that one.
        rows.empty() ? typeInBox(driver, 0, "More songs about boats") : driver.tap(rows.front());
        visit.picture(numbered("page", page));
        driver.tap(next);
        expectThat(!next, numbered("to get past page ", page));
        visit.solved.insert(numbered("page", page));
    }
    // The event has to come before the server's posts are looked at, or the answers could still be
    // on their way.
    driver.awaitEvent("FeedbackPosted");
    driver.wait(1s);
    visit.picture("thanks");
    if (const SiteServer* server = driver.server())
        expectThat(!server->posts().empty() && contains(server->posts().back(), "boats"), "the answers to arrive");
    driver.tap(driver.find("homebtn"));
    expectThat(!driver.find("feedback"), "the feedback button to be gone");
    visit.picture("end");
}

} // namespace

Items settingsTour(const Driver&) {
    return {
        {"settings/home", enterSettings, playHome},
        {"settings/help", [](Driver& driver) { openSettingsTab(driver, "faq"); }, playHelp},
        {"settings/downloads", openDownloads, playDownloads},
        {"settings/credits", openCredits,
         [](Visit& visit) {
             // The one link.
             visit.has = 1;
             followLink(visit, "fullcredits", "/credits.php");
         }},
        {"settings/feedback", openQuestionnaire, playQuestionnaire},
    };
}

} // namespace wt::drive
