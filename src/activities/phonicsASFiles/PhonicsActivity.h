#pragma once

#include "activities/Family.h"

#include <span>

namespace wt {

/// The family of the activities in the phonics playlist. The host has put the art on the stage as it is.
class PhonicsActivity : public Family {
public:
    static constexpr std::array<std::string_view, 6> usualTunes = {"Rhyme 4 BG",  "Rhyme 7 BG",  "Rhyme 10 BG",
                                                                   "Rhyme 11 BG", "Rhyme 15 BG", "Rhyme 16 BG"};

    /// Hides `cover` and `bgameover`; the host checks that they are there.
    PhonicsActivity(Scope& scope, const std::string& pack, std::string item, const Clip& root, int number,
                    std::vector<std::string> sounds);

    // The steps of a class's set-up.

    /// One of the tunes, 1500 ms from now, over and over.
    void startBackground(std::span<const std::string_view> tunes = usualTunes);
    /// Fits the root's child of that name: to `widthFactor` W, or to `heightFactor` H if it is then less than H high.
    Clip fitPlayArea(std::string_view name, double widthFactor, double heightFactor) const;
    /// Centred, on the bottom of the screen.
    void standOnBottom(const Clip& area) const;
    void useStar(const Clip& tapAnim) { star_.emplace(scope(), tapAnim); }
    void useHint(const Clip& arrow) { hint_ = arrow; }

    /// A sound of the pack's `Music` folder, named without its extension.
    File musicSound(std::string_view name) const { return music_ / name + ".mp3"; }
    /// The entry of the item's sound array, as a `Music` sound or as a path below the shared sounds.
    /// Nothing when the entry is absent or empty.
    std::optional<File> musicSlot(std::size_t index) const;
    std::optional<File> sharedSlot(std::size_t index) const;
    const std::vector<std::string>& slots() const { return sounds_; }

    void stopBackground() const { background_.stop(); }
    void hideHint() const override;
    void burstStar(Point onStage) const override;
    /// Null until `useStar`.
    const Burst* star() const { return star_ ? &*star_ : nullptr; }

private:
    File endSound() const override { return musicSound(item_); }
    void finish() override { playFinalAnimation(); }
    void playFinalAnimation();

    File music_;
    std::string item_;
    std::vector<std::string> sounds_;
    Channel background_;
    std::optional<Burst> star_;
    Clip hint_;
};

using PhonicsClass = Rule (*)(PhonicsActivity&);
/// By an item's `ACTIVITYTYPE`; null when there is no such class.
PhonicsClass findPhonicsClass(std::string_view name);

} // namespace wt
