/*
 * Gives the mini games their shared tools: finding clips by name, telling success in a fixed
 * order, and putting clips back as they were.
 */
#include "gameASFiles/rides/MiniGame.h"

#include "gameASFiles/GameSounds.h"
#include "kit/Watchers.h"
#include "platform/core/Strings.h"

namespace wt::rides {

std::vector<Clip> MiniGame::named(std::string_view part, std::string_view except) const {
    auto clips = childrenNamed(panel_, part);
    // An empty `except` must be tested for, since every name contains the empty string and all
    // clips would be dropped.
    std::erase_if(clips, [except](const Clip& clip) { return !except.empty() && contains(clip.name(), except); });
    return clips;
}

std::vector<Clip> MiniGame::beginningWith(std::string_view prefix) const {
    auto clips = panel_.children();
    std::erase_if(clips, [prefix](const Clip& clip) { return !clip.name().starts_with(prefix); });
    return clips;
}

bool MiniGame::needAny(const std::vector<Clip>& clips, std::string_view what) const {
    // Only when the list is empty is the panel asked for the clip by name.
    return !clips.empty() || bool(panel_.need(what));
}

Clip MiniGame::stars() const {
    const Clip clip = panel_.need("stars");
    // The burst lies over the game and must not catch taps meant for what is below.
    clip.setPassesInput(true);
    return clip;
}

void MiniGame::chime() const { game_.play(sharedSound("Sfx/SfxWindChime4")); }

void MiniGame::sayNamePart(const Clip& clip, std::size_t part) const {
    const auto parts = split(clip.name(), "_");
    // A part that is out of range or empty stays silent: "_drag_cat" has nothing at 0 and "cat" at
    // 2.
    if (part < parts.size() && !parts[part].empty()) game_.play(gameWord(parts[part]));
}

// The cheer and the game's own ending may be left out, but solved_ is called unchecked and comes
// last.
void MiniGame::succeed(const Action& ownEnd) const {
    if (cheer_) cheer_();
    if (ownEnd) ownEnd();
    solved_();
}

StartPlaces::StartPlaces(const std::vector<Clip>& clips) {
    for (const Clip& clip : clips) places_.push_back({clip, clip.position(), clip.rotation()});
}

void StartPlaces::restore() const {
    for (const auto& [clip, position, rotation] : places_) {
        // Shown again too, as a game may have hidden the clip when it was placed.
        clip.show();
        clip.moveTo(position);
        clip.setRotation(rotation);
    }
}

void setVisible(const std::vector<Clip>& clips, bool visible) {
    for (const Clip& clip : clips) clip.setVisible(visible);
}

void rewind(const std::vector<Clip>& clips) {
    for (const Clip& clip : clips) clip.gotoAndStop(1);
}

} // namespace wt::rides
