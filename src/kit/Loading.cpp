/*
 * Wraps asynchronous reading of art and XML so that the caller gets one callback with the outcome.
 */
#include "kit/Loading.h"

namespace wt {

void loadAll(Scope& scope, const std::vector<File>& files, std::function<void(const std::vector<Clip>&)> onLoaded) {
    // With no files the loop below starts nothing, so the report is made here, from a timer rather
    // than inside the call.
    if (files.empty()) scope.after(0ms, [onLoaded] { onLoaded({}); });
    const auto roots = std::make_shared<std::vector<Clip>>(files.size());
    const auto pending = std::make_shared<std::size_t>(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        scope.loadArt(files[i], [=](const Clip& root) {
            (*roots)[i] = root;
            if (--*pending == 0) onLoaded(*roots);
        });
    }
}

Job loadXml(Scope& scope, const File& file, std::function<void(std::optional<Xml>)> onLoaded) {
    // scope is held by reference and must outlive the read.
    return scope.readFile(file, [&scope, file, onLoaded = std::move(onLoaded)](const std::optional<std::string>& text) {
        auto xml = text ? Xml::parse(*text) : std::nullopt;
        if (text && !xml) scope.log().line("{} is not well-formed XML", file.path);
        onLoaded(std::move(xml));
    });
}

} // namespace wt
