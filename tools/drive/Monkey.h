#pragma once

#include "drive/Driver.h"

namespace wt::drive {

/// Opens a random item whose name begins with `only` and behaves like a toddler for a while; then the main panel must
/// be reachable by touch, with no more alive on it than before. Gives what went wrong, or nothing.
/// The same options replay exactly.
std::optional<std::string> monkey(const Options& options, Millis duration, std::string_view only);

} // namespace wt::drive
