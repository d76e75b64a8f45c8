#pragma once

#include "platform/Config.h"

namespace wt {

class Scope;

/// Runs an app with a real window, pointer and speaker until it quits or the window is closed. Without `windowSize`
/// it fills the screen. `start` makes the app; what it returns is kept for the run.
/// Gives one line saying why it could not run, or nothing.
std::optional<std::string> runInWindow(Config config, std::optional<PixelSize> windowSize,
                                       const std::function<std::shared_ptr<void>(Scope&)>& start);

} // namespace wt
