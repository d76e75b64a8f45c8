/*
 * Makes a folder of its own under the system's temporary directory, and removes it on destruction,
 * with errors dropped there rather than thrown.
 */
#include "platform/headless/TempFolder.h"

#include <cstdlib>
#include <filesystem>

namespace wt {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "wobbletune-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path_);
}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

} // namespace wt
