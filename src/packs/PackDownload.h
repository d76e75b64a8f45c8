#pragma once

#include "packs/PackList.h"
#include "packs/ProbeChain.h"
#include "packs/ProgressBox.h"
#include "packs/Unpacker.h"

namespace wt {

/// One download of a pack or a story, with its cover and box: probe, base lookup, transfer, unpacking.
class PackDownload {
public:
    /// `onEnd` tells whether the pack is unpacked; it is for the owner to end the scope then.
    PackDownload(Scope& scope, const Addresses& addresses, std::string name, const PackList::Entry* listed,
                 std::function<void(bool)> onEnd);

    void start(ProbeChain& probe);
    /// False once the no-connection message shows.
    bool running() const { return running_; }

private:
    void lookUpBase();
    void transfer(const std::string& base);
    void retryAfter(const std::string& failedBase);
    void unpack(const std::string& bytes);
    void showOffline();
    std::string kindFolder() const;
    std::string archiveRoot() const { return addresses_.contentServer + kindFolder(); }

    Scope& scope_;
    Scope network_{scope_};
    const Addresses& addresses_;
    std::string name_;
    std::function<void(bool)> onEnd_;
    Clip cover_;
    ProgressBox box_;
    std::optional<Unpacker> unpacker_;
    bool running_ = true;
};

} // namespace wt
