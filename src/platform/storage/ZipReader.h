#pragma once

#include <memory>
#include <optional>
#include <string>

struct zip;

namespace wt {

class Log;

/// Reads the entries of a ZIP archive one by one. A damaged archive tests false, and that is logged.
class ZipReader {
public:
    struct Entry {
        std::string name;
        bool isLink = false;
    };

    /// `path` is the operating system's (`Files::locate`).
    ZipReader(const std::string& path, Log& log);

    explicit operator bool() const { return archive_ != nullptr; }
    std::size_t size() const;
    Entry entry(std::size_t index) const;
    /// Nothing when the entry is damaged or unreasonably large.
    std::optional<std::string> read(std::size_t index) const;

private:
    std::shared_ptr<zip> archive_;
    Log* log_;
};

} // namespace wt
