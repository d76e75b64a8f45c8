#pragma once

#include "platform/Scope.h"
#include "platform/storage/ZipReader.h"

namespace wt {

/// Unpacks an archive, a few entries a frame, into a staging folder, and only then moves the result to where it
/// belongs. So a pack's folder that exists is whole, whenever the app was stopped.
class Unpacker {
public:
    /// The archive's paths go below `destination`; the folder `name` among them appears last. Whatever the outcome,
    /// the archive and the staging folder are gone when the scope ends.
    Unpacker(Scope& scope, File archive, File destination, std::string name, std::function<void(bool)> onDone);

    static void discardLeftovers(Files& files);

private:
    void takeEntries();
    bool take(std::size_t index);
    bool moveIntoPlace();
    bool moveIntoPlace(const std::string& topLevelName);
    void finish(bool succeeded);

    Scope& scope_;
    File destination_;
    std::string name_;
    std::function<void(bool)> onDone_;
    ZipReader reader_;
    std::size_t numFiles_ = 0;
    Job taking_;
};

} // namespace wt
