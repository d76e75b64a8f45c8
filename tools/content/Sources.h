#pragma once

#include <string>
#include <string_view>

namespace wt::content {

/// Where Debian's packages put what the content is made from.
constexpr const char* fontFolder = "/usr/share/fonts/truetype/andika";
constexpr const char* soundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr const char* voiceModel =
    "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice";

/// A path below the root of the checkout that this program was built in.
std::string sourcePath(std::string_view path);
/// The bytes of such a file. Like all of the builder, it throws `std::runtime_error` with a message for a person.
std::string readSource(std::string_view path);

} // namespace wt::content
