#pragma once

#include "drive/Tour.h"
#include "platform/art/Symbol.h"

/// What an item really has, read from its own art, so that a tour can tell a play that showed everything from one that
/// showed one thing twice or left one out.
namespace wt::drive {

/// The art file NAME.art where the app finds it: in storage once its pack has come, else in the app directory. Throws
/// `Stuck` when it is in neither or cannot be read.
SymbolRef itemArt(const Driver& driver, std::string_view name);

/// The distinct names of the clips placed anywhere in the art that match the pattern as a whole.
std::set<std::string> placedNames(const Symbol& root, std::string_view pattern);

} // namespace wt::drive
