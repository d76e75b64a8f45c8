/*
 * Turns the frames of song art as scenes, in time with the vocal or by two page buttons. On each
 * frame the lyric tick goes to followSong, which turns the scene, feeds the cues and starts a
 * repeat; showScene does the work of a turn. The lyrics must have been added before loadRhyme, as
 * the song's type decides whether the buttons show.
 */
#include "player/GeneralDocClass.h"

#include "kit/Furniture.h"
#include "platform/core/Strings.h"

namespace wt {
namespace {

constexpr double buttonHeight = 0.1; // of H
constexpr double buttonMargin = 10;  // pixels

} // namespace

bool GeneralDocClass::loadRhyme(const Clip& root) {
    root_ = root;
    if (buttons_ == PageButtons::ByType) addButtons();
    showScene(1);
    scope_.everyFrame(root, [this] { manageEnterFrame(); });
    return true;
}

void GeneralDocClass::addButtons() {
    const double y = (1 - buttonHeight) * scope_.H() - buttonMargin;
    next_ = showAt(scope_, "nextbutton1", buttonHeight, {0, y});
    next_.setX(scope_.W() - next_.width());
    scope_.onTap(next_, [this] { showScene(root_.frame() + 1); });
    previous_ = showAt(scope_, "prevbutton1", buttonHeight, {buttonMargin, y});
    scope_.onTap(previous_, [this] { showScene(root_.frame() - 1); });
}

void GeneralDocClass::showScene(int frame) {
    root_.gotoAndStop(frame);
    const bool first = root_.frame() == 1;
    previous_.setVisible(!turnsByItself() && !first);
    next_.setVisible(!turnsByItself() && (first || !root_.onLastFrame()));

    scenes_.manageScene(root_);
    for (const Clip& layer : sceneLayers(root_)) {
        const std::string name = layer.name();
        _lyricsClass.swapColors(contains(name, "_WB"));
        if (!turnsByItself() || root_.onLastFrame() || !contains(name, "scene")) continue;
        // A layer named "scene_WB_40" ends its scene at tick 40.
        if (const auto tick = toNumber(split(name, "_").back())) sceneTick_ = tick;
    }
}

void GeneralDocClass::manageEnterFrame() {
    if (const auto tick = _lyricsClass.lyrics_pos()) followSong(*tick);
    scenes_._tapClass().manageAndStop();
}

void GeneralDocClass::followSong(int tick) {
    const int length = _lyricsClass.soundLength();
    if (!root_.onLastFrame() && sceneTick_ && tick >= *sceneTick_ && tick < length) showScene(root_.frame() + 1);
    scenes_.checkPlayOnLyrics(tick);
    // The first play is counted from the outset, so with plays at 3 this restarts twice.
    if (tick == length && _lyricsClass.song().plays > playedTimes_ && root_.onLastFrame()) {
        ++playedTimes_;
        _lyricsClass.restart();
        // Raised after the restart, so that a listener finds the new channel.
        scope_.raise("addSoundChannel");
        showScene(1);
    }
}

} // namespace wt
