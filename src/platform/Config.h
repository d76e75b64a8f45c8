#pragma once

#include "platform/Device.h"
#include "platform/core/Log.h"
#include "platform/time/Millis.h"

#include <cstdint>

namespace wt {

/// All that differs from one run to another. With the same values and the same input, a run repeats exactly.
struct Config {
    PixelSize size{1280, 720};
    std::string appDirectory;
    std::string storage;
    std::string picturesFolder;
    DeviceFacts facts;
    std::uint64_t seed = 1;
    Log::Sink logSink;
};

/// A folder of the content that was built with this program, such as "app" or "site".
std::string builtContent(std::string_view folder);
/// The user's folders, by the XDG rules.
std::string userStorageFolder();
std::string userPicturesFolder();

/// "1280x720"
std::optional<PixelSize> parseSize(std::string_view text);
/// One line saying why these folders cannot be used, or nothing. Makes the storage folder.
std::optional<std::string> checkFolders(const Config& config);

} // namespace wt
