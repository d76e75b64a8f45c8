#pragma once

#include "activities/Family.h"
#include "platform/core/Strings.h"

/// What the art of several activity types has in common: how it is named, and the few steps that go with that.
namespace wt {

/// The children `prefix`1`suffix` to `prefix`N`suffix`. Nothing when one is missing, which is logged.
std::optional<std::vector<Clip>> needNumbered(const Clip& parent, std::string_view prefix, int count,
                                              std::string_view suffix = {});
/// Whether the art has as many of something as the activity needs; logged if not.
bool hasEnough(const Family& family, std::string_view what, std::size_t count, int needed);

/// "cow" of "cow_obj_2"; all of a name without "_".
inline std::string stemOf(const Clip& clip) { return split(clip.name(), "_").front(); }
/// "3" of "set_3" and of "set_3_b"; empty for a name without "_".
std::string keyOf(const Clip& clip);
/// The sound that a "PS_" label on the clip's frame names.
std::optional<std::string> soundLabelOf(const Clip& clip);

/// "One" to "Ten"; other numbers have no word.
std::optional<File> countingWord(int number);

/// Out of sight on frame 1, as an end picture waits.
inline void stowAway(const Clip& clip) {
    clip.gotoAndStop(1);
    clip.hide();
}
inline void showAndPlay(const Clip& clip) {
    clip.show();
    clip.gotoAndPlay(1);
}
/// The finished picture appears, over five ticks.
void fadeInPicture(Scope& scope, const Clip& picture, Action then);

/// The commonest end: silence and the end sound at once, then silence again and the finish.
Ending endSoundThenFinish(Millis delay);

} // namespace wt
