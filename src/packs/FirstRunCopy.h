#pragma once

#include "platform/Scope.h"

namespace wt {

/// Copies the shipped shared sounds into storage, in the background, once for each version of the library.
void copyCommonSnds(Scope& scope);

} // namespace wt
