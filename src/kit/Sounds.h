#pragma once

#include "platform/Scope.h"

#include <array>

namespace wt {

/// The working copy of a shared sound, named without its extension: "Sfx/Pop".
inline File sharedSound(std::string_view name) { return storageFile("CommonSounds") / name + ".mp3"; }
/// The copy that ships in the app directory.
inline File shippedSound(std::string_view name) { return appFile("CommonSounds") / name + ".mp3"; }
/// A spoken word or instruction of the shared sounds.
inline File gameWord(std::string_view name) { return sharedSound("zz_Games/" + std::string(name)); }
/// "One" to "Twenty"; any other number is silence.
inline File numberWord(int number) {
    constexpr std::array words = {"One",     "Two",     "Three",     "Four",     "Five",     "Six",      "Seven",
                                  "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",   "Thirteen", "Fourteen",
                                  "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen", "Twenty"};
    return gameWord(number >= 1 && number <= int(words.size()) ? words[number - 1] : "");
}

/// Over and over, until it is stopped or the scope ends.
inline Channel playLooping(Scope& scope, const File& file) { return scope.play(file, {.plays = forever}); }

/// Plays a sound and goes on when it is over, also if it is missing or is stopped from outside, so that a sound can
/// never leave the child stuck. Cancelling the job gives up the wait, not the sound.
inline Job playThen(Scope& scope, const File& file, Action next) {
    return scope.onOver(scope.play(file), [next = std::move(next)](SoundEnd) { next(); });
}

/// The music of the menus. It has no stop of its own: it ends when all sound is stopped.
class MenuMusic {
public:
    explicit MenuMusic(Scope& scope) : scope_(scope) {}

    /// Starts a newly drawn track in place of the one playing.
    void playInstrumental();

private:
    Scope& scope_;
    Channel track_;
};

} // namespace wt
