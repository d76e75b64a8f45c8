#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Task.h"

#include <optional>
#include <string>

namespace wt {

class Backend;

struct DeviceFacts {
    std::string architecture = "ARM";
    std::string operatingSystem = "Linux";
    PixelSize resolution{1280, 720};
};

enum class IdleMode { Normal, KeepAwake };
enum class DeviceKey { Back, Other };

/// The app's dealings with the device as a whole. Listen to its signals through `Scope::listen`.
class Device {
public:
    Device(DeviceFacts facts, std::string picturesFolder, Backend& backend);

    const DeviceFacts& facts() const { return facts_; }
    bool isArm() const { return facts_.architecture == "ARM"; }
    static std::string appVersion();

    IdleMode idleMode() const { return idleMode_; }
    void setIdleMode(IdleMode mode);

    /// Hands a web or mail address to the program that the user has for it.
    bool openUrl(const std::string& url);
    /// Saves into the pictures folder, under `name` or the first free variant of it. Gives the path used.
    std::optional<std::string> savePhoto(const std::string& name, const std::string& jpeg);

    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    Signal<> activated;
    Signal<> deactivated;
    Signal<DeviceKey> keyPressed;
    /// A back key that nobody listens for closes the app.
    void pressKey(DeviceKey key);

private:
    DeviceFacts facts_;
    std::string picturesFolder_;
    Backend& backend_;
    IdleMode idleMode_ = IdleMode::Normal;
    bool quitting_ = false;
};

} // namespace wt
