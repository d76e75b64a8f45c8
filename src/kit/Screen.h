#pragma once

namespace wt {

/// What a frame of the scene machine shows. It is made with a scope of its own and the `App`, and all that it starts
/// in that scope ends when the next screen opens.
class Screen {
public:
    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    /// Called only while the machine stands on the screen's own frame, and nothing lies over it that claims the key.
    virtual void backKey() {}
};

} // namespace wt
