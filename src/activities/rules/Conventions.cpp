/*
 * Turns the naming habits of the art into lookups and checks, and supplies the shared ending
 * steps. Rules check their clips with needNumbered and hasEnough before they are built, then read
 * names and labels during play to pick words and sounds.
 */
#include "activities/rules/Conventions.h"

#include "kit/Sounds.h"

namespace wt {

// Stops at the first missing clip. A count of zero or less gives an empty list, which still counts
// as success.
std::optional<std::vector<Clip>> needNumbered(const Clip& parent, std::string_view prefix, int count,
                                              std::string_view suffix) {
    std::vector<Clip> clips;
    for (int n = 1; n <= count; ++n)
        if (!clips.emplace_back(parent.need(numbered(prefix, n, suffix)))) return std::nullopt;
    return clips;
}

bool hasEnough(const Family& family, std::string_view what, std::size_t count, int needed) {
    // Compares signed with unsigned by value, so a negative need is met by any count.
    if (std::cmp_greater_equal(count, needed)) return true;
    family.scope().log().missing(fmt::format("{} {} in {}", needed, what, family.root().symbolName()));
    return false;
}

std::string keyOf(const Clip& clip) {
    const auto parts = split(clip.name(), "_");
    return parts.size() > 1 ? parts[1] : "";
}

std::optional<std::string> soundLabelOf(const Clip& clip) {
    const std::string label = clip.label();
    // The first three characters are cut off, so "PS_cow" gives "cow".
    return contains(label, "PS_") ? std::optional(label.substr(3)) : std::nullopt;
}

std::optional<File> countingWord(int number) {
    return number >= 1 && number <= 10 ? std::optional(numberWord(number)) : std::nullopt;
}

void fadeInPicture(Scope& scope, const Clip& picture, Action then) {
    // Made transparent before it is shown, so that it does not flash up at full strength ahead of
    // the fade.
    picture.setAlpha(0);
    picture.show();
    scope.tween(picture, {.alpha = 1, .ticks = 5, .easing = ease::strongIn, .onEnd = std::move(then)});
}

Ending endSoundThenFinish(Millis delay) {
    return {{0ms, End::HideButtons},
            {0ms, End::StopAllSound},
            {0ms, End::EndSound},
            {delay, End::StopAllSound},
            {delay, End::Finish}};
}

} // namespace wt
