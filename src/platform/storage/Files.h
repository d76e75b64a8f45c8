#pragma once

#include "platform/storage/File.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace wt {

class Log;

/// The file system, synchronously. Failures to change it are logged and reported as false; only storage can be changed.
class Files {
public:
    struct Entry {
        std::string name;
        bool isFolder = false;
        std::uintmax_t size = 0;
    };

    Files(std::string appDirectory, std::string storage, Log& log);

    bool exists(const File& file) const;
    bool isFolder(const File& file) const;
    /// Sorted by name; nothing when the folder cannot be listed.
    std::optional<std::vector<Entry>> list(const File& folder) const;
    /// Every file below a folder, as paths relative to it.
    std::vector<std::string> walk(const File& folder) const;
    std::optional<std::string> read(const File& file) const;

    /// Makes missing folders. The file appears whole or not at all.
    bool write(const File& file, std::string_view bytes);
    bool copy(const File& from, const File& to);
    bool makeFolder(const File& folder);
    /// In one step; makes missing folders and replaces a file.
    bool move(const File& from, const File& to);
    /// With all that is in it. What is absent counts as removed.
    bool remove(const File& file);

    /// The operating system's path, for libraries that open files themselves; empty when the file names nothing.
    std::string locate(const File& file) const;

private:
    std::string locateWritable(const File& file) const;
    bool report(bool done, std::string_view verb, const File& file);

    std::string appDirectory_;
    std::string storage_;
    Log& log_;
};

/// By the operating system's path. Writing makes missing folders and goes through a temporary name.
std::optional<std::string> readWholeFile(const std::string& path);
bool writeWholeFile(const std::string& path, std::string_view bytes);

} // namespace wt
