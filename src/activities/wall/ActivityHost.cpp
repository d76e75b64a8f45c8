/*
 * Runs a category of activities as a wall of icons and as a chain of plays. A tap goes through a
 * connection check to open, which loads the art, and onACTLoaded then swaps the wall for the run.
 * From a run, nxtActivity repeats the check without a tapped name, while actBackBtn and
 * cancelActDown return to the wall through sample. nxtActNum_ is the place in activities_, and
 * downloadedArray_ with numActFor_ keeps a separate order for playing offline.
 */
#include "activities/wall/ActivityHost.h"

#include "kit/Chance.h"
#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "platform/core/Strings.h"

namespace wt {

ActivityHost::ActivityHost(Scope& scope, App& app) : scope_(scope), app_(app) {
    Navigation& nav = app.nav;
    if (nav.btn_name == "free") {
        nav.rhyme_name = "AllFree_1";
        nav.folder_name = activitiesPack;
    }
    app.downloads.actNew = true;
    scope.onEnd([&app] { app.downloads.actNew = false; });
    addBacking(scope);

    const auto key = split(nav.rhyme_name, "_");
    // "AllFree_1" splits into "AllFree" and "1" and gives category 1; a name with no second part,
    // or one that is no number, gives 0.
    category_ = key.size() > 1 ? toInt(key[1]).value_or(0) : 0;
    activities_ = shuffled(scope.random(), activitiesOfCategory(scope, category_));
    sample();
}

void ActivityHost::sample() {
    const auto fresh = activitiesOfCategory(scope_, category_); // the flags change as activities are fetched
    std::vector<IconWall::Icon> icons;
    for (const ActivityRow& row : activities_) {
        // activities_ keeps the order shuffled at the start, so only the flags are taken from the
        // fresh rows, matched by SwfName.
        const auto now = std::ranges::find(fresh, row.SwfName, &ActivityRow::SwfName);
        const bool complete = now != fresh.end() && now->CSDone && row.missingFiles(scope_.files()).empty();
        // Names are noted here only until the first run has been left; after that
        // removeLoadedActData keeps the list.
        if (complete && !boolNextCheck_) noteDownloaded(row.SwfName);
        icons.push_back({row.SwfName, complete});
    }
    tuneDeck_.clear();
    wall_.open(
        std::move(icons), curPosAllType_, [this](const std::string& name) { loadBG(name); },
        [this] { goBacktoMain(); });
}

void ActivityHost::noteDownloaded(const std::string& name) {
    if (std::ranges::count(downloadedArray_, name) == 0) downloadedArray_.push_back(name);
}

void ActivityHost::loadBG(const std::string& tapped) {
    // The offline order carries on after the tapped activity. Tapping the last of 3 sets
    // numActFor_ to 3, which nextOffline wraps to 0.
    if (const auto found = std::ranges::find(downloadedArray_, tapped); found != downloadedArray_.end())
        numActFor_ = std::size_t(found - downloadedArray_.begin()) + 1;
    CheckConnection_Activity3(tapped);
}

/// `tapped` is empty within a run.
void ActivityHost::CheckConnection_Activity3(const std::string& tapped) {
    check_.cancel();
    check_ = scope_.monitor(app_.addresses.probeSites.front(), [this, tapped](bool online) {
        // The first answer settles the matter, so later changes of the connection don't open
        // anything.
        check_.cancel();
        const std::string name = !tapped.empty() ? tapped : online ? activities_[nxtActNum_].SwfName : nextOffline();
        // The index follows the name actually chosen, so nxtActivity goes on from there even after
        // an offline pick.
        nxtActNum_ = std::size_t(std::ranges::find(activities_, name, &ActivityRow::SwfName) - activities_.begin());
        const ActivityRow& row = activities_[nxtActNum_];
        if (online || row.missingFiles(scope_.files()).empty()) return open(row);
        // Without a wall this is a step within a run, so the visitor is taken back to the wall
        // instead of being shown the notice.
        if (!wall_) return cancelActDown();
        wall_->answerTaps();
        addActCover();
    });
}

std::string ActivityHost::nextOffline() {
    // With nothing noted the current activity is offered, and the caller's file check decides
    // whether it can open.
    if (downloadedArray_.empty()) return activities_[nxtActNum_].SwfName;
    if (numActFor_ >= downloadedArray_.size()) numActFor_ = 0;
    return downloadedArray_[std::exchange(numActFor_, (numActFor_ + 1) % downloadedArray_.size())];
}

void ActivityHost::open(const ActivityRow& row) {
    if (wall_) curPosAllType_ = wall_->scrollPosition();
    // The callback keeps a reference to the row, which holds because activities_ is not changed
    // after the constructor.
    opening_.open(
        app_, row, [this, &row](const ActivityArt& art) { onACTLoaded(row, art); },
        [this](ActivityOpening::Failure why) {
            // cancelActDown reopens the wall first, and the offline notice follows half a second
            // later.
            cancelActDown();
            if (why == ActivityOpening::Failure::Offline) scope_.after(500ms, [this] { addActCover(); });
        });
}

void ActivityHost::onACTLoaded(const ActivityRow& row, const ActivityArt& art) {
    wall_.close();
    run_.open(row, art,
              ActivityRun::Host{.drawTune = [this] { return drawTune(); },
                                .nxtActivity = [this] { nxtActivity(); },
                                .actBackBtn = [this] { actBackBtn(); },
                                .onUnplayable = [this] { cancelActDown(); }});
}

File ActivityHost::drawTune() {
    // Tunes are drawn without repeats until the deck is empty, then it is refilled. sample empties
    // it, so each return to the wall starts a full deck.
    if (tuneDeck_.empty()) tuneDeck_.assign(activityTunes.begin(), activityTunes.end());
    const std::string_view tune = anyOf(scope_.random(), tuneDeck_);
    std::erase(tuneDeck_, tune);
    return shippedSound(tune);
}

void ActivityHost::removeLoadedActData() {
    scope_.sound().stopAll();
    run_.close();
    opening_.close();
    boolNextCheck_ = true;
    // Files on disk are enough to be noted here; unlike sample, this does not ask for CSDone.
    for (const ActivityRow& row : activities_)
        if (row.missingFiles(scope_.files()).empty()) noteDownloaded(row.SwfName);
}

void ActivityHost::nxtActivity() {
    removeLoadedActData();
    // Past the last activity both orders start over: with 5 activities, index 4 goes to 0.
    if (++nxtActNum_ >= activities_.size()) nxtActNum_ = numActFor_ = 0;
    CheckConnection_Activity3({});
}

void ActivityHost::actBackBtn() {
    // Cleared first, so that removeLoadedActData rebuilds the list in wall order.
    downloadedArray_.clear();
    removeLoadedActData();
    sample();
}

void ActivityHost::cancelActDown() {
    check_.cancel();
    run_.close();
    opening_.close();
    sample();
}

void ActivityHost::addActCover() {
    // Any earlier notice is unloaded first, so at most one is up.
    offlineNotice_.unload();
    offlineNotice_ = showAt(scope_, "addActCoverBg", 1.1, screenCentre(scope_));
    scope_.onTap(offlineNotice_, [this] { offlineNotice_.unload(); });
}

void ActivityHost::goBacktoMain() {
    scope_.sound().stopAll();
    app_.scenes.goTo(app_.nav.btn_name == "activities" ? scenes::pageMenu : scenes::mainPanel);
}

} // namespace wt
