/*
 * Maps `File` names to paths under two root directories and reads, lists or changes what is there.
 * Methods that only look use `locate`; those that change something use `locateWritable`, which
 * accepts storage alone. Both answer a refused name with an empty path, on which the operation
 * then fails. Changes report their outcome through `report`, while the two free functions take
 * plain paths and log nothing.
 */
#include "platform/storage/Files.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace wt {
namespace {

constexpr std::string_view temporaryEnding = ".writing";
constexpr std::uintmax_t largestFile = 512 << 20;

// A path without a parent part counts as done. Success is read from the error code because
// `create_directories` also returns false when the folder already exists.
bool makeParent(const fs::path& path) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    return !error;
}

} // namespace

std::optional<std::string> readWholeFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // The size is tested before the buffer is allocated; the limit is 512 MiB, or 536,870,912
    // bytes.
    if (error || size > largestFile) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken fails here instead of ending in zero bytes.
    // An empty file gives an empty string, not a failure.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) return std::nullopt;
    return bytes;
}

bool writeWholeFile(const std::string& path, std::string_view bytes) {
    if (path.empty() || !makeParent(path)) return false;
    // The temporary file lies in the target's own folder, so the rename need not cross file
    // systems.
    const std::string temporary = path + std::string(temporaryEnding);
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Buffered bytes may fail to reach the disk only now, so the stream is closed before it is
    // tested. Renaming without that test could replace a good file with a cut one.
    out.close();
    std::error_code error;
    if (out) fs::rename(temporary, path, error);
    if (out && !error) return true;
    fs::remove(temporary, error);
    return false;
}

Files::Files(std::string appDirectory, std::string storage, Log& log)
    : appDirectory_(std::move(appDirectory)), storage_(std::move(storage)), log_(log) {}

std::string Files::locate(const File& file) const {
    // The added slashes let one search find ".." at the start, middle or end: "../a" becomes
    // "/../a/" and matches, while "a..b" becomes "/a..b/" and does not. A zero byte is refused
    // because the system would end the path there.
    if (file.path.find('\0') != std::string::npos || contains("/" + file.path + "/", "/../")) return {};
    return (file.root == File::Root::App ? appDirectory_ : storage_) + "/" + file.path;
}

std::string Files::locateWritable(const File& file) const {
    // Names made only of slashes and dots, such as "" or "./", stand for the storage folder
    // itself, which must not be removed or moved.
    const bool namesRoot = file.path.find_first_not_of("/.") == std::string::npos;
    return file.root == File::Root::Storage && !namesRoot ? locate(file) : std::string();
}

bool Files::report(bool done, std::string_view verb, const File& file) {
    if (!done) log_.line("cannot {} {}", verb, file.path);
    return done;
}

bool Files::exists(const File& file) const {
    std::error_code error;
    return fs::exists(locate(file), error);
}

bool Files::isFolder(const File& file) const {
    std::error_code error;
    return fs::is_directory(locate(file), error);
}

std::optional<std::vector<Files::Entry>> Files::list(const File& folder) const {
    std::vector<Entry> entries;
    std::error_code error, ignored;
    for (fs::directory_iterator it(locate(folder), error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        Entry entry{.name = it->path().filename(), .isFolder = it->is_directory(ignored)};
        if (it->is_regular_file(ignored)) entry.size = it->file_size(ignored);
        // Files still being written under their temporary name stay out of `list`, and so out of
        // `walk`.
        if (!entry.name.ends_with(temporaryEnding)) entries.push_back(std::move(entry));
    }
    if (error) return std::nullopt;
    std::ranges::sort(entries, {}, &Entry::name);
    return entries;
}

// Each level puts its folder's name before the inner paths: "c.txt" in "b" comes back as
// "b/c.txt". A folder that cannot be listed adds nothing.
std::vector<std::string> Files::walk(const File& folder) const {
    std::vector<std::string> paths;
    for (const Entry& entry : list(folder).value_or(std::vector<Entry>())) {
        if (!entry.isFolder)
            paths.push_back(entry.name);
        else
            for (const std::string& inner : walk(folder / entry.name)) paths.push_back(entry.name + "/" + inner);
    }
    return paths;
}

std::optional<std::string> Files::read(const File& file) const { return readWholeFile(locate(file)); }

bool Files::write(const File& file, std::string_view bytes) {
    return report(writeWholeFile(locateWritable(file), bytes), "write", file);
}

bool Files::copy(const File& from, const File& to) {
    const auto bytes = read(from);
    // When reading fails, `&&` stops before the empty optional is used.
    return report(bytes.has_value(), "read", from) && write(to, *bytes);
}

bool Files::makeFolder(const File& folder) {
    std::error_code error;
    fs::create_directories(locateWritable(folder), error);
    return report(!error, "make", folder);
}

bool Files::move(const File& from, const File& to) {
    const std::string target = locateWritable(to);
    if (!makeParent(target)) return report(false, "make the folder of", to);
    std::error_code error;
    fs::rename(locateWritable(from), target, error);
    return report(!error, "move", from);
}

bool Files::remove(const File& file) {
    const std::string path = locateWritable(file);
    std::error_code error;
    // A refused name has to fail by its own test, since `remove_all` is skipped and leaves no
    // error.
    if (!path.empty()) fs::remove_all(path, error);
    return report(!path.empty() && !error, "remove", file);
}

} // namespace wt
