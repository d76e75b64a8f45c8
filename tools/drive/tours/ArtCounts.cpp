/*
 * Looks up an item's art file by walking one folder and then another, parses it, and gathers clip
 * names from its tree of symbols. The set of names holds each one once, so its size can serve a
 * tour as the count of things to show.
 */
#include "drive/tours/ArtCounts.h"

#include "platform/Platform.h"
#include "platform/art/ArtReader.h"

#include <regex>

namespace wt::drive {
namespace {

std::optional<File> findIn(const Files& files, const File& folder, const std::string& fileName) {
    // The slash before the name keeps "a.art" from matching "extra.art"; the plain comparison
    // takes a file that lies at the top of the folder.
    for (const std::string& path : files.walk(folder))
        if (path == fileName || path.ends_with("/" + fileName)) return folder / path;
    return std::nullopt;
}

void collect(const Symbol& symbol, const std::regex& pattern, std::set<const Symbol*>& visited,
             std::set<std::string>& names) {
    // A symbol placed in several spots is walked once, which also ends the recursion if symbols
    // contain each other.
    if (!visited.insert(&symbol).second) return;
    for (const Placement& placement : symbol.placements) {
        // The whole name must match: "leaf[0-9]+" takes "leaf0" but not "leaf0_b".
        if (std::regex_match(placement.name, pattern)) names.insert(placement.name);
        if (placement.symbol) collect(*placement.symbol, pattern, visited, names);
    }
}

} // namespace

SymbolRef itemArt(const Driver& driver, std::string_view name) {
    const Files& files = driver.platform().files;
    const std::string fileName = std::string(name) + ".art";
    auto file = findIn(files, storageFile(""), fileName);
    if (!file) file = findIn(files, appFile(""), fileName);
    const auto text = file ? files.read(*file) : std::nullopt;
    if (!text) throw Stuck("no art file " + fileName);
    ArtResult art = readArt(*text);
    if (!art.root) throw Stuck(fileName + " cannot be read: " + art.error);
    return art.root;
}

std::set<std::string> placedNames(const Symbol& root, std::string_view pattern) {
    std::set<const Symbol*> visited;
    std::set<std::string> names;
    collect(root, std::regex(std::string(pattern)), visited, names);
    return names;
}

} // namespace wt::drive
