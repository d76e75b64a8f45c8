/*
 * Steps through a letter's four scenes by comparing the song's tick with the letter's advance
 * ticks on each frame. A button and the song both go through `step`, which changes the scene and
 * seeks the song to its verse, or leaves the letter when there is no such scene. `loadAlphabets`
 * has to follow construction, since it opens the first scene and starts the frame handler.
 */
#include "alphabet/AlphabetControllerDocClass.h"

#include "kit/Furniture.h"

namespace wt::alphabet {
namespace {

constexpr double buttonMargin = 10;

Clip addStepButton(Scope& scope, const std::string& name) {
    return showAt(scope, name, 0.1, {buttonMargin, 0.9 * scope.H() - buttonMargin});
}

} // namespace

AlphabetControllerDocClass::AlphabetControllerDocClass(Scope& scope, const Clip& root, const Letter& letter)
    : nextBtn(addStepButton(scope, "nextbutton")), prevBtn(addStepButton(scope, "prevbutton")), scope_(scope),
      alphaClip_(root), letter_(letter) {
    nextBtn.setX(scope.W() - nextBtn.width() - buttonMargin);
    scope.onTap(nextBtn, [this] { step(Direction::Forward); });
    scope.onTap(prevBtn, [this] { step(Direction::Backward); });
}

// Leaves `root` on the last scene it looked at, so a scene must be chosen again afterwards.
bool AlphabetControllerDocClass::canPlay(const Clip& root) {
    for (int scene = 1; scene <= scenesPerLetter; ++scene) {
        root.gotoAndStop(scene);
        if (!root.needAll({"letter", "word", "clip", "bg"})) return false;
    }
    return root.frameCount() >= scenesPerLetter;
}

void AlphabetControllerDocClass::loadAlphabets(Direction arrival) {
    chknextframe_ = arrival == Direction::Backward;
    showScene(chknextframe_ ? scenesPerLetter : 1);
    // Forward needs no seek, as the song is already playing from its start. The half tick rounds
    // up: from 60.5 the clock reads 61.
    if (chknextframe_) seek(letter_.startTick(scenesPerLetter) + 0.5);
    // After the song's own handler, so that it reads this frame's tick.
    scope_.everyFrame([this] { alphabetsEnterFrame(); });
}

// The old scene closes before the frame changes, because it works on that frame's clips. The
// buttons are shown again before the events are raised, so that the host's handlers have the last
// word on hiding them.
void AlphabetControllerDocClass::showScene(int scene) {
    scene_.close();
    alphaClip_.gotoAndStop(scene);
    if (scene > 1) prevBtn.show();
    if (scene == 3) nextBtn.show();
    const std::string_view key = rulesOf(letter_, scene).key;
    if (key == "A1") scope_.raise("chkinPurchase");
    if (key == "E1") scope_.raise("chkindownlettE");
    if (key == "Z4") scope_.raise("chkindownlettZ");
    scene_.open(alphaClip_, letter_, abcSound_);
}

void AlphabetControllerDocClass::step(Direction direction) {
    const int scene = alphaClip_.frame() + (direction == Direction::Forward ? 1 : -1);
    if (scene < 1 || scene > scenesPerLetter) return leave(direction);
    // A line still wiping would block the first line of the new verse.
    lyrics_.hideLyrics();
    abcSound_.pausetapSound();
    showScene(scene);
    seek(letter_.startTick(scene));
    chknextframe_ = scene > 1;
}

void AlphabetControllerDocClass::seek(double tick) {
    lyrics_.seek(tick, [this] { leave(Direction::Forward); });
}

void AlphabetControllerDocClass::leave(Direction direction) {
    // Set before the event, whose handler reads it.
    changescbtn = direction;
    scope_.raise("unloadInternal");
}

void AlphabetControllerDocClass::alphabetsEnterFrame() {
    scene_->watch();
    if (chanPosiOnPause_) return;
    for (const int advance : letter_.advanceTicks) {
        // With an advance at 20, the first frame at tick 20 steps and sets the flag; the other
        // frames at 20 are ignored, and 21 clears it. It returns at once because a step past scene
        // 4 makes the host clear this letter.
        if (lyrics_.lyrics_pos() == advance && !chknextframe_) return step(Direction::Forward);
        if (lyrics_.lyrics_pos() == advance + 1) chknextframe_ = false;
    }
}

void AlphabetControllerDocClass::pauseSound() {
    abcSound_.pausetapSound();
    lyrics_.stop();
    // A value here also means "paused", so 0 stands in when no frame has been read yet. At tick 37
    // the song later resumes from 18.5 seconds.
    chanPosiOnPause_ = lyrics_.lyrics_pos().value_or(0);
}

void AlphabetControllerDocClass::resumeSound() { seek(std::exchange(chanPosiOnPause_, std::nullopt).value_or(0)); }

} // namespace wt::alphabet
