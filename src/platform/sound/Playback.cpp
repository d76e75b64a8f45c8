/*
 * Follows one play of a sound by the app's clock, with or without a speaker. begin sets a timer
 * for the moment the sound will end and hands a voice to the mixer; position is worked out from
 * the clock, not the decoder. onEnd fixes the final position, lets go of the voice and tells the
 * listeners. Channel forwards to all this.
 */
#include "platform/sound/Playback.h"

#include "platform/time/Timers.h"

#include <algorithm>
#include <cmath>

namespace wt {

void Playback::begin(std::unique_ptr<Mp3> mp3, Mixer* mixer, Millis lateness) {
    length_ = mp3->length();
    options_.from = std::clamp(options_.from, Millis(0), length_);
    options_.plays = std::max(1, options_.plays);
    startedAt_ = timers_.now() + lateness;
    // A 10 s file from 2 s, played three times, lasts 24 s.
    const Millis duration = (length_ - options_.from) * options_.plays;
    ending_ = Job(timers_.after(lateness + duration, [weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->finish(SoundEnd::Ended);
    }));
    if (!mixer) return;
    if (options_.from > 0ms) mp3->seek(options_.from);
    voice_ = std::make_shared<Mixer::Voice>();
    voice_->mp3 = std::move(mp3);
    voice_->from = options_.from;
    voice_->playsLeft = options_.plays;
    setVolume(options_.volume);
    // Added last, because the speaker's thread may read the voice from here on.
    mixer->add(voice_);
}

void Playback::finish(SoundEnd how) {
    if (live()) how_ = how;
    end();
}

Millis Playback::position() const {
    if (!ending_) return finalPosition_;
    const Millis elapsed = std::max(Millis(0), timers_.now() - startedAt_), lap = length_ - options_.from;
    // Also catches a lap of 0, when the play starts at the very end, before fmod divides by it.
    if (elapsed >= lap * options_.plays) return length_;
    return options_.from + Millis(std::fmod(elapsed.count(), lap.count()));
}

void Playback::setVolume(double volume) {
    options_.volume = volume;
    if (voice_) voice_->volume = std::clamp(volume, 0.0, 4.0);
}

void Playback::onEnd() {
    // Read before the cancel, since position() follows the clock only while ending_ is set.
    finalPosition_ = how_ == SoundEnd::Ended ? length_ : position();
    ending_.cancel();
    // At a natural end the speaker, a buffer behind the clock, plays out the rest.
    if (voice_ && how_ != SoundEnd::Ended) voice_->stopped = true;
    voice_.reset();

    const auto announce = [self = shared_from_this()] {
        self->announced_ = true;
        self->over.emit(self->how_);
        self->over.clear();
    };
    // A stop is announced from a timer, so listeners do not run inside the caller's call.
    if (how_ == SoundEnd::Ended)
        announce();
    else
        timers_.after(0ms, announce);
}

bool Channel::playing() const { return playback_ && playback_->live(); }
Millis Channel::position() const { return playback_ ? playback_->position() : Millis(0); }
Millis Channel::length() const { return playback_ ? playback_->length() : Millis(0); }
double Channel::volume() const { return playback_ ? playback_->volume() : 1; }

void Channel::setVolume(double volume) const {
    if (playback_) playback_->setVolume(volume);
}

void Channel::stop() const {
    // The copy keeps the playback alive through end(), even if this handle is cleared meanwhile.
    if (const auto playback = playback_) playback->end();
}

} // namespace wt
