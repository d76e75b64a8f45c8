#pragma once

#include "platform/core/Task.h"
#include "platform/sound/Channel.h"
#include "platform/sound/Mixer.h"

namespace wt {

class Timers;

/// One play of a sound, as the app's clock sees it. Ending the task stops it.
class Playback : public Task, public std::enable_shared_from_this<Playback> {
public:
    Playback(Timers& timers, const PlayOptions& options) : timers_(timers), options_(options) {}

    /// `mixer` is null without a speaker. `lateness` is how far the app's clock lags behind the speaker's.
    void begin(std::unique_ptr<Mp3> mp3, Mixer* mixer, Millis lateness);
    void finish(SoundEnd how);

    Millis position() const;
    Millis length() const { return length_; }
    double volume() const { return options_.volume; }
    void setVolume(double volume);

    /// Raised once, and never inside the call that stopped the sound or failed to start it.
    Signal<SoundEnd> over;
    SoundEnd how() const { return how_; }
    bool announced() const { return announced_; }

private:
    void onEnd() override;

    Timers& timers_;
    PlayOptions options_;
    Millis length_{0};
    Millis startedAt_{0};
    Millis finalPosition_{0};
    SoundEnd how_ = SoundEnd::Stopped;
    bool announced_ = false;
    Job ending_;
    std::shared_ptr<Mixer::Voice> voice_;
};

} // namespace wt
