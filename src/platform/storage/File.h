#pragma once

#include <string>
#include <string_view>

namespace wt {

/// Names a file or folder in the read-only app directory or in app storage. A path with a ".." component names
/// nothing, so a name from art or from a download cannot lead out of the folder it is appended to.
struct File {
    enum class Root { App, Storage };

    Root root = Root::App;
    std::string path;

    File operator/(std::string_view name) const {
        return {root, path + (path.empty() || path.ends_with('/') ? "" : "/") + std::string(name)};
    }
    /// Appends to the last name, as for an extension.
    File operator+(std::string_view ending) const { return {root, path + std::string(ending)}; }

    friend bool operator==(const File&, const File&) = default;
};

inline File appFile(std::string_view path) { return {File::Root::App, std::string(path)}; }
inline File storageFile(std::string_view path) { return {File::Root::Storage, std::string(path)}; }

} // namespace wt
