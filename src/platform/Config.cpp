/*
 * Works out the folders a run uses and checks the values given for them. The functions keep no
 * state, and answer bad or absent input with a default, an empty optional or a message.
 */
#include "platform/Config.h"

#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace wt {
namespace {

std::string environment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? value : fallback;
}

std::string home() { return environment("HOME", "."); }

} // namespace

std::string builtContent(std::string_view folder) {
    // Programs lie in build/PRESET/bin and the content in build/content.
    std::error_code error;
    // The link names the running program: /x/build/debug/bin/tool with "app" gives
    // /x/build/content/app. If it cannot be read, the result is a relative path.
    return (fs::read_symlink("/proc/self/exe", error).parent_path() / "../../content" / folder).lexically_normal();
}

std::string userStorageFolder() { return environment("XDG_DATA_HOME", home() + "/.local/share") + "/wobbletune"; }

std::string userPicturesFolder() {
    const auto folders = readWholeFile(environment("XDG_CONFIG_HOME", home() + "/.config") + "/user-dirs.dirs");
    // A line such as XDG_PICTURES_DIR="$HOME/Pictures" splits at its quotes into name, value and
    // an empty rest. Joining the value's pieces with the home folder replaces `$HOME`; a value
    // without it stays as it is.
    for (const std::string& line : split(folders.value_or(""), "\n"))
        if (const auto parts = split(line, "\""); parts.size() == 3 && parts[0] == "XDG_PICTURES_DIR=")
            return join(split(parts[1], "$HOME"), home());
    return home() + "/Pictures";
}

std::optional<PixelSize> parseSize(std::string_view text) {
    const auto parts = split(text, "x");
    // Text that is not a number becomes 0, which the range check refuses. The count of parts
    // refuses "1280", where front and back are the same piece.
    const PixelSize size{toInt(parts.front()).value_or(0), toInt(parts.back()).value_or(0)};
    const auto sane = [](int side) { return side >= 100 && side <= 8192; };
    return parts.size() == 2 && sane(size.width) && sane(size.height) ? std::optional(size) : std::nullopt;
}

std::optional<std::string> checkFolders(const Config& config) {
    std::error_code error;
    if (!fs::is_directory(config.appDirectory, error)) return "there is no app directory at " + config.appDirectory;
    const std::string probe = config.storage + "/.writable";
    // Writing a real file tests the folder more surely than reading its permissions.
    if (config.storage.empty() || !writeWholeFile(probe, ""))
        return "cannot write to the storage folder " + config.storage;
    fs::remove(probe, error);
    return std::nullopt;
}

} // namespace wt
