/*
 * Turns MP3 bytes, read from a file or handed in, into a running playback and keeps it in a list
 * for stopping and counting. Both ways of starting end in the overload that takes bytes, which
 * announces the play and then either fails or begins it. Only plays that began enter the list, and
 * ended ones stay there until the next successful start or `stopAll`.
 */
#include "platform/sound/Sound.h"

#include "platform/Backend.h"
#include "platform/core/Log.h"
#include "platform/sound/Playback.h"
#include "platform/storage/Files.h"
#include "platform/time/Timers.h"

#include <algorithm>

namespace wt {
namespace {

Mp3Bytes bytesOf(const Files& files, const File& file) {
    auto bytes = files.read(file);
    return bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr;
}

} // namespace

Sound::Sound(Timers& timers, const Files& files, Backend& backend, Log& log)
    : timers_(timers), files_(files), backend_(backend), log_(log) {}

Channel Sound::play(const File& file, const PlayOptions& options) { return Channel(start(file, options)); }

std::shared_ptr<Playback> Sound::start(const File& file, const PlayOptions& options) {
    return start(file.path, withholdFiles ? nullptr : bytesOf(files_, file), options);
}

std::shared_ptr<Playback> Sound::start(const std::string& name, Mp3Bytes bytes, const PlayOptions& options) {
    auto playback = std::make_shared<Playback>(timers_, options);
    auto mp3 = bytes ? Mp3::open(std::move(bytes)) : nullptr;
    started.emit(name, mp3 != nullptr);
    if (!mp3) {
        log_.missing("sound " + name);
        // The caller still gets a playback, already finished, which never enters `playing_`.
        playback->finish(SoundEnd::Failed);
        return playback;
    }
    playback->begin(std::move(mp3), backend_.mixer(), backend_.lateness(timers_.now()));
    std::erase_if(playing_, [](const auto& other) { return !other->live(); });
    return playing_.emplace_back(std::move(playback));
}

void Sound::stopAll() {
    // The list is emptied before the first `end`, so code that reacts to an ending can start
    // sounds without changing the list being walked.
    for (const auto& playback : std::exchange(playing_, {})) playback->end();
}

std::optional<Millis> Sound::length(const File& file) const {
    const Mp3Bytes bytes = bytesOf(files_, file);
    const auto mp3 = bytes ? Mp3::open(bytes) : nullptr;
    return mp3 ? std::optional(mp3->length()) : std::nullopt;
}

int Sound::channelCount() const {
    // Ended plays may still be in the list, so its size alone would count too many.
    return int(std::ranges::count_if(playing_, [](const auto& playback) { return playback->live(); }));
}

} // namespace wt
