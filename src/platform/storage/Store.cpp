/*
 * Keeps text values in a map, loaded once by the constructor and written back whole by `flush`. A
 * file that cannot be read gives an empty store without a log line.
 */
#include "platform/storage/Store.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Xml.h"

namespace wt {

Store::Store(Files& files, Log& log, std::string_view name)
    : files_(&files), file_(storageFile("stores") / name + ".xml") {
    const auto bytes = files.read(file_);
    if (!bytes) return;
    const auto xml = Xml::parse(*bytes);
    if (!xml) {
        log.line("the store {} is damaged and starts empty", name);
        return;
    }
    // If a key occurs twice, the later entry wins.
    for (const Xml& entry : xml->children) values_[entry.attribute("key")] = entry.attribute("value");
}

std::optional<double> Store::number(const std::string& key) const { return toNumber(text(key)); }

// The format writes the shortest digits that read back as the same number, so 0.1 is stored as
// "0.1".
void Store::setNumber(const std::string& key, double value) { setText(key, fmt::format("{}", value)); }

bool Store::flush() {
    Xml xml{.name = "store"};
    for (const auto& [key, value] : values_) xml.children.push_back({"entry", {{"key", key}, {"value", value}}});
    return files_->write(file_, xml.toDocument());
}

} // namespace wt
