#pragma once

#include "platform/core/Task.h"
#include "platform/sound/Channel.h"
#include "platform/storage/File.h"

#include <optional>

namespace wt {

class Backend;
class Files;
class Log;
class Timers;

/// Plays MP3 sounds. Positions and endings follow the app's clock, with or without a speaker.
/// What is started here plays on when its screen goes; `Scope::play` ties a sound to a scope.
class Sound {
public:
    Sound(Timers& timers, const Files& files, Backend& backend, Log& log);

    Channel play(const File& file, const PlayOptions& options = {});
    void stopAll();
    /// Nothing when the file cannot be played.
    std::optional<Millis> length(const File& file) const;
    int channelCount() const;

    /// Every play that is asked for: its name, and whether there was a sound.
    Signal<const std::string&, bool> started;

    /// For tools: while set, every sound file counts as missing.
    bool withholdFiles = false;

    /// For sounds that art carries. `bytes` may be null.
    std::shared_ptr<Playback> start(const std::string& name, std::shared_ptr<const std::string> bytes,
                                    const PlayOptions& options);
    std::shared_ptr<Playback> start(const File& file, const PlayOptions& options);

private:
    Timers& timers_;
    const Files& files_;
    Backend& backend_;
    Log& log_;
    std::vector<std::shared_ptr<Playback>> playing_;
};

} // namespace wt
