#pragma once

#include <string_view>
#include <vector>

namespace wt::merry {

/// On this frame the figure has sound `k` of its scene's set played for it.
struct SoundFrame {
    int frame, k;
};
/// A figure that rests on frame 1 and plays through once for each tap.
struct PlayOnce {
    std::string_view clip;
    std::vector<SoundFrame> sounds;
};
/// Another clip that the scene's code drives or measures, and the highest frame that the code names for it.
struct Named {
    std::string_view clip;
    int frame = 1;
};

/// What one scene of the Merry Christmas song needs of its art and of the pack's sounds.
struct SceneTable {
    int rootFrame;
    std::string_view clip;
    std::vector<PlayOnce> figures; ///< in the order in which they are looked at on each frame
    std::vector<Named> others;
    std::vector<std::string_view> sounds; ///< sound k is the k-th
    std::string_view hint;
};

/// Scenes 1 to 8.
const std::vector<SceneTable>& merryScenes();

} // namespace wt::merry
