#pragma once

#include <string_view>
#include <vector>

namespace wt::christmas {

/// Where a picture has its origin. Either way it is made 1.01 H high and centred across the screen.
enum class Origin {
    Centre,
    TopLeft,        ///< its top edge lies on the screen's
    TopLeftCentred, ///< its middle lies on the screen's
};

/// The animation between the home picture and play.
struct Loading {
    std::string_view clip; ///< empty when play starts at once
    Origin origin = Origin::Centre;
    std::vector<std::string_view> alsoPlayed; ///< paths inside it, played from frame 1 with it
    std::string_view clock;                   ///< the path inside it whose frames count, if not its own
    int framesCut = 0;                        ///< it ends this many frames before the last
    bool lingers = false;                     ///< its last frame stays up, for the game to clear away
    int rootFrame = 0, rootFrameAfter = 0;    ///< where the root goes before and after it; 0 leaves the root alone

    bool labelsAreSounds = false;
    std::string_view cueSound; ///< a shared sound, for `cueLabel` or `cueFrame`
    std::string_view cueLabel;
    int cueFrame = 0;
};

/// How one game opens.
struct Opening {
    std::string_view className;
    std::string_view musicPack, musicFile;
    std::string_view homePicture; ///< empty when a tap anywhere goes on
    Origin homeOrigin = Origin::Centre;
    Loading loading;
};

/// `className` is that of one of the eleven games.
const Opening& openingOf(std::string_view className);

} // namespace wt::christmas
