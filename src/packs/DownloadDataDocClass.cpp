/*
 * Runs one download at a time: a new one cancels the old, waits for any clean-up of the download
 * folder, and then starts. Packs and stories go to a PackDownload held in a slot, while activity
 * files are fetched here directly. Success is announced by events raised on the scope.
 */
#include "packs/DownloadDataDocClass.h"

#include "packs/PackDownload.h"
#include "packs/PackLayout.h"

namespace wt {
namespace {

constexpr int attemptsPerFile = 4;

} // namespace

DownloadDataDocClass::DownloadDataDocClass(Scope& parent, const Addresses& addresses)
    : scope_(parent), addresses_(addresses), probe_(addresses) {
    scope_.inBackground([this] { Unpacker::discardLeftovers(scope_.files()); });
}

bool DownloadDataDocClass::checkingFileInDevice(const std::string& name) const {
    // A single art file counts as soon as it exists; a pack needs its marker, since its folder can
    // exist before it is complete.
    return scope_.files().exists(actNew ? activityFilesFolder() / name : markerIn(packFolder(name)));
}

bool DownloadDataDocClass::downstarted() const { return fetchingFile_ || (download_ && download_->running()); }

void DownloadDataDocClass::DownloadFiles(const std::string& name) {
    if (scope_.files().exists((actNew ? activityFilesFolder() : downloadFolder()) / name))
        return scope_.raise("generalisedown");
    if (!actNew) return fetchPack(name);
    cancelDownload();
    fetchingFile_ = true;
    afterCleanUp([this, name] { fetchActivityFile(name, 0); });
}

void DownloadDataDocClass::DownloadFilestory(const std::string& name) { fetchPack(name); }

void DownloadDataDocClass::fetchPack(const std::string& name) {
    cancelDownload();
    download_.open(addresses_, name, packList_.find(name), [this](bool unpacked) {
        // Closed before the event is raised, so that a download started in answer to it is not
        // cancelled here.
        cancelDownload();
        if (unpacked) scope_.raise("generalisedown");
    });
    // The box is already up while the start waits for the clean-up.
    afterCleanUp([this] { download_->start(probe_); });
}

void DownloadDataDocClass::fetchActivityFile(const std::string& name, int failures) {
    // The flag flips on every attempt and carries over from file to file. The first attempt of a
    // run goes to the second content site, and four failed attempts at one file try both sites
    // twice.
    const std::string& site =
        std::exchange(evenOddBool_, !evenOddBool_) ? addresses_.contentSite : addresses_.secondContentSite;
    const std::string url = fmt::format("{}/wobbletune-googleplay/{}/SWF/{}", site, activitiesPack, urlPath(name));
    waitingOrFetching_.fetch({url}, [this, name, failures](const Reply& bytes) {
        if (bytes && scope_.files().write(activityFilesFolder() / name, *bytes)) {
            fetchingFile_ = false;
            scope_.raise("nxtActFile");
        } else if (failures + 1 < attemptsPerFile) {
            fetchActivityFile(name, failures + 1);
        }
    });
}

void DownloadDataDocClass::cancelDownload() {
    fetchingFile_ = false;
    waitingOrFetching_.clear();
    download_.close();
}

void DownloadDataDocClass::afterCleanUp(Action start) {
    if (!cleaningUp_) return start();
    // Waits in the same scope as the fetches, so cancelDownload also drops a download that has not
    // started yet.
    waitingOrFetching_.listen(cleanedUp_, std::move(start));
}

void DownloadDataDocClass::setCleaningUp(bool cleaningUp) {
    cleaningUp_ = cleaningUp;
    if (cleaningUp) return;
    cleanedUp_.emit();
    // Otherwise the next clean-up would start these downloads again.
    cleanedUp_.clear();
}

} // namespace wt
