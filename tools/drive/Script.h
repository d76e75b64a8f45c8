#pragma once

#include "drive/Driver.h"

#include <iosfwd>

namespace wt::drive {

/// Answers each line of commands with a line of JSON. See docs/driver.md.
void runScript(Driver& driver, std::istream& commands, std::ostream& answers);

} // namespace wt::drive
