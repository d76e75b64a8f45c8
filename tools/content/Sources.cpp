/*
 * Resolves paths two folders above the built content and reads whole files there, turning a failed
 * read into an exception that names the full path.
 */
#include "content/Sources.h"

#include "platform/Config.h"
#include "platform/storage/Files.h"

#include <stdexcept>

namespace wt::content {

std::string sourcePath(std::string_view path) { return builtContent("../../" + std::string(path)); }

std::string readSource(std::string_view path) {
    auto bytes = readWholeFile(sourcePath(path));
    if (!bytes) throw std::runtime_error("cannot read " + sourcePath(path));
    return std::move(*bytes);
}

} // namespace wt::content
