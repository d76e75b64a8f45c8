/*
 * Copies the children of an XML document into a list and searches that list by exact file name.
 */
#include "packs/PackList.h"

#include "kit/Loading.h"
#include "platform/core/Strings.h"

namespace wt {

PackList::PackList(Scope& scope) {
    // The callback captures `this`, so the list must not be moved or destroyed while the load is
    // pending.
    loadXml(scope, appFile("filemanager.xml"), [this](const std::optional<Xml>& list) {
        if (!list) return;
        for (const Xml& pack : list->children)
            entries_.push_back({pack.attribute("fileName"), pack.attribute("downloadName"),
                                pack.attribute("fileDispName"), toNumber(pack.attribute("size")).value_or(0),
                                pack.text});
    });
}

const PackList::Entry* PackList::find(std::string_view fileName) const {
    // The first of several equal names wins. The pointer goes into the vector, so it lasts only
    // until an entry is added.
    const auto found = std::ranges::find(entries_, fileName, &Entry::fileName);
    return found == entries_.end() ? nullptr : &*found;
}

} // namespace wt
