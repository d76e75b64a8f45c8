/*
 * Takes the player through a melody, then plays it back. Guided play marks one petal at a time and
 * advances on its tap; after the last note come the confetti and a listen-back, in which a timer
 * calls the same play_note. Both modes share index_, and a per-frame watcher notices when it
 * reaches the end. The loop button switches to clocked play early or, when that is already on,
 * restarts.
 */
#include "gameASFiles/flowerpiano/SongScreen.h"

#include "kit/Fit.h"
#include "kit/Sounds.h"
#include "kit/Watchers.h"

namespace wt::flowerpiano {
namespace {

// Follows the note values, which run from 1 to 15 and serve as the marker's other frames.
constexpr int endMarker = 16; ///< the frame of `tapMe` after the last note
constexpr Millis clockTick = 5ms, replayDelay = 2500ms;

} // namespace

bool SongScreen::complete(const Clip& root) {
    return Keys::complete(root, "flower3") &&
           root.needAll({"loopSound", "confity", "cover", "replay/btnreplay", "replay/btnBack"});
}

SongScreen::SongScreen(Scope& scope, const Clip& root, const Melody& melody, Piano piano)
    : scope_(scope), melody_(melody), piano_(std::move(piano)), keys_(scope, root, "flower3"),
      loopSound_(root.child("loopSound")), confity_(root.child("confity")) {
    confity_.gotoAndStop(1);
    scalingwidth(scope, confity_, 1);
    confity_.moveTo({});
    keys_.flower.need("eye").show();
    keys_.flower.need("eyeLoop").hide();

    const double margin = 0.02 * scope.H();
    loopSound_.gotoAndStop(1);
    loopSound_.show();
    scalingheight(scope, loopSound_, 0.12);
    loopSound_.moveTo({scope.W() - margin - loopSound_.width(), margin});
    scope.onTap(loopSound_, [this] { onLoopSoundClick(true); });

    // The melody must have at least one note, here and in guide.
    keys_.tapMe.gotoAndStop(melody.notes.front());
    guide();
    watch();
}

void SongScreen::guide() {
    const Clip due = keys_.petal(petalOf(melody_.notes[index_]));
    due.gotoAndStop(2);
    dueTap_ = scope_.onTap(due, [this] {
        // Cancelled before the next petal is armed, so one tap listener is live at a time.
        // play_note also puts this petal back to frame 1 first, which matters when the same petal
        // is due again.
        dueTap_.cancel();
        play_note();
        if (!ended()) guide();
    });
}

void SongScreen::play_note() {
    // A value of 12 sounds note 12 but moves petal 12 - 7 = 5.
    const int value = melody_.notes[index_++], number = petalOf(value);
    keys_.petal(number).raise();
    keys_.petal(number).gotoAndStop(1);
    piano_.sounds.play(noteSound(value));
    keys_.tapMe.gotoAndStop(ended() ? endMarker : melody_.notes[index_]);
    keys_.played(number).gotoAndPlay(1);
}

void SongScreen::watch() {
    if (!watcher_) watcher_ = scope_.everyFrame([this] { checkLastFrame(); });
}

void SongScreen::checkLastFrame() {
    keys_.rewindFinished();
    if (!ended()) return;
    keys_.restPlayed();
    // Stops the watcher so that the end is handled once; celebrate starts it again for the
    // listen-back.
    watcher_.cancel();
    if (!isLoopSound_) return celebrate();
    scope_.after(replayDelay, [this] {
        loopSound_.gotoAndStop(1);
        piano_.onSongComplete();
    });
}

void SongScreen::celebrate() {
    confity_.play();
    whenFrame(scope_, confity_, 2, [this] { piano_.sounds.play(sharedSound("emotions/Cheerkids2")); });
    whenLastFrame(scope_, confity_, [this] {
        confity_.gotoAndStop(1);
        watch();
        // Resets index_ in the same callback that restarts the watcher, or the next frame would
        // find the melody ended and celebrate again.
        onLoopSoundClick(false);
    });
}

void SongScreen::onLoopSoundClick(bool pressed) {
    piano_.onLoop(pressed);
    if (isLoopSound_) return piano_.restart();
    isLoopSound_ = true;
    index_ = 0;
    keys_.flower.child("eyeLoop").show();
    keys_.flower.child("eye").hide();
    loopSound_.gotoAndStop(2);
    // Clears what guided play left behind: the marked petal and its tap listener.
    keys_.restPetals();
    dueTap_.cancel();
    // Time is measured from one fixed start, so late ticks do not add up to a drift.
    timer_ = scope_.every(clockTick, [this, start = scope_.now()] { ontime(scope_.now() - start); });
}

void SongScreen::ontime(Millis elapsed) {
    // Plays one note a tick at most: a note at 1.2 s sounds on the first tick at or after 1200 ms,
    // and late ones catch up tick by tick.
    if (elapsed >= std::chrono::duration<double>(melody_.times[index_])) play_note();
    // Must follow at once, or the next tick would read past the end of times.
    if (ended()) timer_.cancel();
}

} // namespace wt::flowerpiano
