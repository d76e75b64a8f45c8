/*
 * Decides from a name alone whether it is a story, and from that where its folder lies.
 */
#include "packs/PackLayout.h"

#include "platform/core/Strings.h"

namespace wt {

bool isStory(std::string_view name) { return !contains(name, "_Purchase") && !contains(name, "_Free"); }

File packFolder(std::string_view name) { return (isStory(name) ? storiesFolder() : downloadFolder()) / name; }

File findContent(const Files& files, std::string_view path) {
    const File downloaded = downloadFolder() / path;
    // A downloaded file hides the bundled one. The bundled path is returned unchecked, so the
    // result may not exist.
    return files.exists(downloaded) ? downloaded : appFile("contentInApp") / path;
}

} // namespace wt
