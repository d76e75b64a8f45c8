/*
 * Parses "$"-separated song timings and shows a lyric line as two stacked text copies, the upper
 * one revealed by a moving mask. Each call of show lays out both copies alike, parks the mask one
 * line width to the left and starts a tween that slides it across.
 */
#include "kit/KaraokeLine.h"

#include "kit/Fit.h"
#include "platform/core/Strings.h"

namespace wt {
namespace {

constexpr double lineHeight = 0.08; // of H

TextField addCopy(Scope& scope, std::string_view name) {
    TextField copy = scope.newText({.bold = true, .align = Align::Centre});
    copy.setName(name);
    copy.setPassesInput(true);
    scope.stage().add(copy);
    return copy;
}

} // namespace

std::vector<LyricLine> parseTimedLyrics(std::string_view text) {
    const auto parts = split(text, "$");
    std::vector<LyricLine> lines;
    // With 7 parts, i takes 0 and 3 and stops at 6, since 8 < 7 fails. A time that does not parse
    // counts as 0.
    for (std::size_t i = 0; i + 2 < parts.size(); i += 3)
        lines.push_back(
            {Seconds(toNumber(parts[i]).value_or(0)), Seconds(toNumber(parts[i + 1]).value_or(0)), parts[i + 2]});
    return lines;
}

KaraokeLine::KaraokeLine(Scope& parent)
    : scope_(parent), base_(addCopy(scope_, "lyricsText")), highlight_(addCopy(scope_, "lyricsHighlight")),
      mask_(scope_.show("mask_mc")) {
    scalingheight(scope_, mask_, lineHeight);
    highlight_.setMask(mask_);
}

void KaraokeLine::setColors(Color base, Color highlight) {
    baseColor_ = base;
    highlightColor_ = highlight;
}

void KaraokeLine::show(std::string_view text, Millis duration, Action onWipeEnd) {
    for (const auto& [copy, color] : {std::pair{base_, baseColor_}, {highlight_, highlightColor_}}) {
        copy.setText(text);
        copy.setTextColor(color);
        scalingheight(scope_, copy, lineHeight);
        copy.moveTo({(scope_.W() - copy.width()) / 2, scope_.H() - copy.height()});
    }
    const Rect line = base_.bounds();
    mask_.setWidth(line.width);
    mask_.moveTo({line.x - line.width, line.y});
    // The step keeps the count of its own show call, so an older tween leaves the mask alone. With
    // x 100, width 200 and progress 0.25 the mask stands at 100 - 200 * 0.75 = -50.
    const auto sweep = [this, line, number = ++linesShown_](double progress) {
        if (number == linesShown_) mask_.setX(line.x - line.width * (1 - progress));
    };
    wipe_ = scope_.tween({.duration = duration, .onStep = sweep, .onEnd = std::move(onWipeEnd)});
}

} // namespace wt
