#pragma once

namespace wt {

/// What the settings panel shows below its tabs. It is made with a scope of its own, which ends at the next switch.
class SettingsView {
public:
    SettingsView() = default;
    SettingsView(const SettingsView&) = delete;
    SettingsView& operator=(const SettingsView&) = delete;
    virtual ~SettingsView() = default;

    /// False leaves the key to the panel.
    virtual bool takeBackKey() { return false; }
};

} // namespace wt
