#pragma once

#include <string>
#include <string_view>

namespace wt::content {

/// A page of the content site, in the app's colours. `body` is HTML.
std::string sitePage(std::string_view title, std::string_view body);

} // namespace wt::content
