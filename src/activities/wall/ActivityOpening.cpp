/*
 * Fetches the art files that a row lacks, one at a time, and hands the loaded clips to
 * `onLoaded_`. A file goes through a connection check, a download and "nxtActFile", which moves
 * the index on; past the last file "generalisedown" is raised, and the shared-sounds signals then
 * lead to loading. With nothing missing, the constructor loads straight away.
 */
#include "activities/wall/ActivityOpening.h"

#include "activities/Activities_files/LoadingActScreen.h"
#include "kit/Loading.h"
#include "packs/App.h"

namespace wt {

ActivityOpening::ActivityOpening(Scope& scope, App& app, ActivityRow row,
                                 std::function<void(const ActivityArt&)> onLoaded,
                                 std::function<void(Failure)> onFailed)
    : scope_(scope), app_(app), row_(std::move(row)), onLoaded_(std::move(onLoaded)), onFailed_(std::move(onFailed)),
      actDownContent_(row_.missingFiles(scope.files())) {
    if (actDownContent_.empty()) {
        loadActivityFiles();
        return;
    }
    downloading_.onEnd([&app] {
        app.downloads.cancelDownload();
        app.sharedSounds.cancel();
    });
    downloading_.on("nxtActFile", [this] { ftnNxtActFile(); });
    downloading_.listen(app.sharedSounds.activityReady, [this] { loadActivityFiles(); });
    downloading_.listen(app.sharedSounds.activityOffline, [this] { CheckConnection_Activity2(); });
    showLoadingActScreen(downloading_, [this] { fail(Failure::Cancelled); });
    CheckConnection_Activity2();
}

void ActivityOpening::CheckConnection_Activity2() {
    check_.cancel();
    // `requested` lets only the first good report start a download; a bad report fails the opening
    // at any time until `check_` is cancelled.
    check_ = downloading_.monitor(app_.addresses.probeSites.front(), [this, requested = false](bool reachable) mutable {
        if (!reachable) return fail(Failure::Offline);
        if (std::exchange(requested, true)) return;
        // With no file left, it was the shared-sounds step that found no network; the activity plays without them.
        actFileNum_ < actDownContent_.size() ? app_.downloads.DownloadFiles(actDownContent_[actFileNum_])
                                             : loadActivityFiles();
    });
}

void ActivityOpening::ftnNxtActFile() {
    check_.cancel();
    // With two files the index goes 0, 1, 2: at 1 the second file is checked, at 2 the event is
    // raised. It stays at 2, which tells a later check that no file is left.
    ++actFileNum_ < actDownContent_.size() ? CheckConnection_Activity2() : scope_.raise("generalisedown");
}

void ActivityOpening::loadActivityFiles() {
    check_.cancel();
    scope_.sound().stopAll();
    std::vector<File> files;
    for (const std::string& name : {row_.SwfName, row_.HandExp, row_.VictoryNum, row_.StarNum})
        files.push_back(artFile(activityFilesFolder() / name));
    // Last, because the clips are read by position: without a background, 0 to 3 keep their
    // meaning and the resize below adds an empty fifth.
    if (!row_.BgName.empty()) files.push_back(artFile(activityFilesFolder() / row_.BgName));

    loadAll(scope_, files, [this, files](std::vector<Clip> art) {
        // A damaged file would count as present for ever; once it is gone, the next tap fetches it again.
        for (std::size_t i = 0; i < files.size(); ++i)
            if (!art[i]) scope_.files().remove(files[i]);
        if (std::ranges::count(art, Clip()) > 0) return fail(Failure::Cancelled);
        downloading_.clear();
        art.resize(5);
        onLoaded_({.background = art[4], .activity = art[0], .hand = art[1], .victory = art[2], .star = art[3]});
    });
}

void ActivityOpening::fail(Failure why) {
    // Covers whatever was missing at the start, even files fetched since, but not those that were
    // there before.
    for (const std::string& name : actDownContent_) scope_.files().remove(activityFilesFolder() / name);
    onFailed_(why);
}

} // namespace wt
