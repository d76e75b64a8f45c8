#pragma once

namespace wt {

struct App;

/// Deletes the download folder, in the background, once in the life of an installation. Downloads wait for it, and a
/// deletion that fails is tried again at the next start.
void deleteContentFirstTime(App& app);

} // namespace wt
