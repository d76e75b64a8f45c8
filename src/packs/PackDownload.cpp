/*
 * Takes one archive from the network probe through the base lookup and the transfer to the
 * unpacker, showing each stage in the box. A failed transfer is retried without limit, while
 * cancelling, a failed write or closing the offline message ends with onEnd_(false). Network work
 * lives in its own scope, so it can be stopped while the box stays up.
 */
#include "packs/PackDownload.h"

#include "kit/Furniture.h"
#include "kit/Watchers.h"
#include "packs/PackLayout.h"

namespace wt {
namespace {

constexpr const char* siteFolder = "/wobbletune-googleplay";

std::string sizeText(double bytes) {
    const double megabytes = bytes / 1048576;
    // Rounded down by hand because the format alone rounds to nearest: 1.9 megabytes reads "1 MB",
    // not "2 MB".
    return megabytes < 1 ? "< 1 MB" : fmt::format("{:.0f} MB", std::floor(megabytes));
}

} // namespace

PackDownload::PackDownload(Scope& scope, const Addresses& addresses, std::string name, const PackList::Entry* listed,
                           std::function<void(bool)> onEnd)
    : scope_(scope), addresses_(addresses), name_(std::move(name)), onEnd_(std::move(onEnd)), cover_(addbgcover(scope)),
      box_(scope, 1, 1.1, [this] { onEnd_(false); }) {
    // A name missing from the pack list has a null entry; the box then shows the raw name and no
    // size.
    box_.setTitle("Downloading " + (listed ? listed->downloadName : name_));
    box_.setSize(listed ? sizeText(listed->size) : "");
    box_.setStatus("Connecting to server...");
}

void PackDownload::start(ProbeChain& probe) {
    probe.start(
        network_, [this] { lookUpBase(); }, [this] { showOffline(); });
}

std::string PackDownload::kindFolder() const { return isStory(name_) ? "/StoryFiles/" : "/"; }

void PackDownload::lookUpBase() {
    const char* page = isStory(name_) ? "/downloadstory.php" : "/download.php";
    // A failed lookup, or a reply that is not a web address, does not stop the download: it falls
    // back to the archive server.
    network_.fetch({addresses_.contentSite + siteFolder + page},
                   [this](const Reply& base) { transfer(base && isWebAddress(*base) ? *base : archiveRoot()); });
}

void PackDownload::transfer(const std::string& base) {
    // Needed again on a retry, as the attempt before may have switched Cancel off at 100 percent.
    box_.setCancelActive(true);
    const auto onProgress = [this](std::uint64_t loaded, std::uint64_t total) {
        box_.setStatus("Please wait");
        // Without a known total there is no percentage to work out, and the box keeps its last
        // one.
        if (total == 0) return;
        const int percent = percentOf(double(loaded), double(total));
        box_.setPercent(percent);
        if (percent == 100) box_.setCancelActive(false);
    };
    network_.fetch({.url = base + urlPath(name_) + ".zip", .onProgress = onProgress},
                   [this, base](const Reply& archive) { archive ? unpack(*archive) : retryAfter(base); });
}

void PackDownload::retryAfter(const std::string& failedBase) {
    // Retries alternate between two servers. If the looked-up base fails, the archive server is
    // next, then the content site, then the archive server again.
    const std::string next =
        failedBase == archiveRoot() ? addresses_.contentSite + siteFolder + kindFolder() : archiveRoot();
    // Retries never end, so the frame loop paces them.
    when(
        network_, scope_.stage(), [] { return true; }, [this, next] { transfer(next); });
}

void PackDownload::unpack(const std::string& bytes) {
    network_.clear();
    box_.setCancelActive(false);
    // The archive is written beside the folder it unpacks to, in the stories folder for a story
    // and in the download folder for a pack.
    const File folder = isStory(name_) ? storiesFolder() : downloadFolder(), archive = folder / name_ + ".zip";
    if (!scope_.files().write(archive, bytes)) return onEnd_(false);
    box_.setStatus("Extracting Files...");
    unpacker_.emplace(scope_, archive, folder, name_, onEnd_);
}

void PackDownload::showOffline() {
    // The object and its box live on until the message is closed, so this flag is what tells the
    // owner that nothing is being downloaded.
    running_ = false;
    network_.clear();
    box_.hideProgress();
    box_.showOffline([this] { onEnd_(false); });
}

} // namespace wt
