#pragma once

#include "platform/Scope.h"
#include "platform/storage/Xml.h"

namespace wt {

inline File artFile(const File& withoutExtension) { return withoutExtension + ".art"; }

/// Loads the files side by side and reports once, after the last, with the roots in the order of the files.
/// One that has failed tests false.
void loadAll(Scope& scope, const std::vector<File>& files, std::function<void(const std::vector<Clip>&)> onLoaded);

/// Gives nothing, and logs it, when the file is missing or does not parse.
Job loadXml(Scope& scope, const File& file, std::function<void(std::optional<Xml>)> onLoaded);

} // namespace wt
