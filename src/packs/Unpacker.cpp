/*
 * Extracts a zip archive in slices, one per frame, and moves the result below the destination once
 * every entry has been handled. The constructor registers `takeEntries` as a frame job, and
 * `numFiles_` carries the position from one frame to the next. The first failure, or the final
 * move, leads to `finish`, which stops the job and reports the outcome.
 */
#include "packs/Unpacker.h"

#include "platform/core/Strings.h"

namespace wt {
namespace {

constexpr std::size_t entriesPerFrame = 32;

File staging() { return storageFile("unpacking"); }

// Links, folder entries, absolute paths and paths with a `..` part are refused. Wrapping the name
// in slashes lets one search find that part anywhere: "../a.art" becomes "/../a.art/".
bool isWanted(const ZipReader::Entry& entry) {
    const std::string& name = entry.name;
    const bool known = contains(name, ".art") || contains(name, ".mp3") || contains(name, ".xml");
    return known && !entry.isLink && !name.ends_with('/') && !name.starts_with('/') &&
           !contains("/" + name + "/", "/../");
}

} // namespace

Unpacker::Unpacker(Scope& scope, File archive, File destination, std::string name, std::function<void(bool)> onDone)
    : scope_(scope), destination_(std::move(destination)), name_(std::move(name)), onDone_(std::move(onDone)),
      reader_(scope.files().locate(archive), scope.log()) {
    // Files left by an interrupted run would otherwise be moved into place with the new ones.
    discardLeftovers(scope.files());
    taking_ = scope.everyFrame([this] { takeEntries(); });
    // Captures the file service and the archive, not `this`, so the cleanup does not depend on the
    // unpacker still existing.
    scope.onEnd([&files = scope.files(), archive = std::move(archive)] {
        files.remove(archive);
        discardLeftovers(files);
    });
}

void Unpacker::discardLeftovers(Files& files) { files.remove(staging()); }

void Unpacker::takeEntries() {
    if (!reader_) return finish(false);
    // With 70 entries the frames stop at 32, 64 and 70, and the third also does the move.
    for (const std::size_t end = std::min(numFiles_ + entriesPerFrame, reader_.size()); numFiles_ < end; ++numFiles_)
        if (!take(numFiles_)) return finish(false);
    if (numFiles_ == reader_.size()) finish(moveIntoPlace());
}

bool Unpacker::take(std::size_t index) {
    const ZipReader::Entry entry = reader_.entry(index);
    // An unwanted entry is skipped and does not fail the archive.
    if (!isWanted(entry)) return true;
    const auto bytes = reader_.read(index);
    return bytes && scope_.files().write(staging() / entry.name, *bytes);
}

bool Unpacker::moveIntoPlace() {
    if (!scope_.files().isFolder(staging() / name_)) {
        scope_.log().line("the archive holds nothing of {}", name_);
        return false;
    }
    // A failure here returns before the folder `name_` is touched.
    for (const Files::Entry& entry : scope_.files().list(staging()).value_or(std::vector<Files::Entry>()))
        if (entry.name != name_ && !moveIntoPlace(entry.name)) return false;
    return moveIntoPlace(name_);
}

bool Unpacker::moveIntoPlace(const std::string& topLevelName) {
    Files& files = scope_.files();
    const File from = staging() / topLevelName, to = destination_ / topLevelName;
    // A missing target takes the whole item in one move. An existing folder is merged path by
    // path, stopping at the first failure.
    if (!files.isFolder(to)) return files.move(from, to);
    return std::ranges::all_of(files.walk(from),
                               [&](const std::string& path) { return files.move(from / path, to / path); });
}

void Unpacker::finish(bool succeeded) {
    // Cancelled before the report, so that no later frame can report a second time.
    taking_.cancel();
    if (!succeeded) scope_.log().line("cannot unpack {}", name_);
    onDone_(succeeded);
}

} // namespace wt
