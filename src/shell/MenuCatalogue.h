#pragma once

#include "kit/Navigation.h"
#include "platform/Scope.h"

namespace wt {

/// The `category` elements of the panel in use.
std::vector<const Xml*> categoriesOf(const Navigation& nav);
/// The context key of the panel in use: "free" for "MainPanelfree".
std::string panelContext(const Navigation& nav);

/// A path of the catalogue.
inline File menuArt(std::string_view path) { return appFile("AllButtons") / path; }

/// Applies "scalingwidth-0.14*1.1" and the like. One that cannot be read is logged and changes nothing.
void applyScale(Scope& scope, const Clip& clip, const std::string& expression);

} // namespace wt
