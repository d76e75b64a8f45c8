#pragma once

#include "packs/PackList.h"
#include "packs/ProbeChain.h"
#include "platform/Slot.h"

namespace wt {

class PackDownload;

/// The download manager: one pack, story or activity file at a time.
class DownloadDataDocClass {
public:
    DownloadDataDocClass(Scope& parent, const Addresses& addresses);

    /// Activity-file mode, in which names are those of single art files.
    bool actNew = false;

    /// The completeness test.
    bool checkingFileInDevice(const std::string& name) const;

    /// Raises "generalisedown" when the pack is unpacked, or at once if its folder is there. In activity-file mode it
    /// raises "nxtActFile" when the file is written, "generalisedown" at once if it is there, and nothing if it fails.
    void DownloadFiles(const std::string& name);
    /// Fetches the story even if it is there.
    void DownloadFilestory(const std::string& name);
    void cancelDownload();

    bool downstarted() const;
    /// The progress box or the no-connection message is up.
    bool boxShown() const { return bool(download_); }
    const PackList& packList() const { return packList_; }

    /// While the download folder is being deleted, downloads wait.
    void setCleaningUp(bool cleaningUp);

private:
    void fetchPack(const std::string& name);
    void fetchActivityFile(const std::string& name, int failures);
    void afterCleanUp(Action start);

    Scope scope_;
    Scope waitingOrFetching_{scope_};
    const Addresses& addresses_;
    PackList packList_{scope_};
    ProbeChain probe_;
    Slot<PackDownload> download_{scope_};
    bool fetchingFile_ = false;
    bool evenOddBool_ = false;
    bool cleaningUp_ = false;
    Signal<> cleanedUp_;
};

} // namespace wt
