/*
 * Declares all the content and has a Builder make it in the folder named on the command line, or
 * in the default one. The Builder also receives a hash over the audio sources, so editing one of
 * them changes the version it works with. Exit status 2 means wrong usage and 1 a failed build.
 */
#include "content/Sources.h"
#include "content/builder/Builder.h"
#include "content/recipes/Recipes.h"
#include "platform/Config.h"

#include <fmt/core.h>

#include <filesystem>

using namespace wt::content;

namespace {

/// Changes whenever the code that synthesises does, so that no stale sound is taken from the cache.
std::string audioVersion() {
    // A directory is listed in no particular order. The set sorts the names, so that the same
    // sources give the same text to hash.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(sourcePath("tools/content/audio")))
        names.insert(entry.path().filename());
    std::string code;
    for (const std::string& name : names) code += readSource("tools/content/audio/" + name);
    return std::to_string(std::hash<std::string>()(code));
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        fmt::print(stderr, "usage: wobbletune-content [FOLDER]\nMakes the app directory and the content site.\n");
        return 2;
    }
    try {
        Content content;
        declareEverything(content);
        const auto summary = Builder(content, argc == 2 ? argv[1] : wt::builtContent(""), audioVersion()).run(true);
        fmt::print("content: {} files, {} written, {} sounds synthesised\n", summary.files, summary.written,
                   summary.synthesised);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "wobbletune-content: {}\n", error.what());
        return 1;
    }
}
