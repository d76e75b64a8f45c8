/*
 * Links the app to its machine: passes requests to the back end, stores photos, and turns key
 * presses into a signal or a quit.
 */
#include "platform/Device.h"

#include "platform/Backend.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

#include <filesystem>

namespace wt {

Device::Device(DeviceFacts facts, std::string picturesFolder, Backend& backend)
    : facts_(std::move(facts)), picturesFolder_(std::move(picturesFolder)), backend_(backend) {}

std::string Device::appVersion() { return WOBBLETUNE_VERSION; }

void Device::setIdleMode(IdleMode mode) {
    idleMode_ = mode;
    backend_.keepAwake(mode == IdleMode::KeepAwake);
}

bool Device::openUrl(const std::string& url) { return backend_.openUrl(url); }

std::optional<std::string> Device::savePhoto(const std::string& name, const std::string& jpeg) {
    if (picturesFolder_.empty()) return std::nullopt;
    // Only the last part of the name is used, so "a/b.jpg" is saved as "b.jpg" directly in the
    // pictures folder.
    const std::filesystem::path folder(picturesFolder_), offered = std::filesystem::path(name).filename();
    std::filesystem::path path = folder / offered;
    std::error_code error;
    // Numbers start at 2, since the plain name is the first variant. An error in `exists` counts
    // as a free name, and the write then decides.
    for (int n = 2; exists(path, error); ++n)
        path = folder / numbered(offered.stem().string() + "-", n, offered.extension().string());
    return writeWholeFile(path, jpeg) ? std::optional(path.string()) : std::nullopt;
}

void Device::pressKey(DeviceKey key) {
    // Any key other than Back is dropped when nobody listens.
    if (keyPressed.heard())
        keyPressed.emit(key);
    else if (key == DeviceKey::Back)
        quit();
}

} // namespace wt
