/*
 * Opens a player for one song, gives it the lyrics and then the art, and calls onEnd when a
 * watched play of the vocal completes.
 */
#include "player/SongRun.h"

#include "player/GeneralDocClass.h"

namespace wt {
namespace {

constexpr Millis armingDelay = 5000ms;

} // namespace

bool SongRun::start(SongKind kind, const Clip& root, const SongEntry& song, Action onEnd,
                    NamedClass<SongPlayer>::Factory bespoke) {
    using enum GeneralDocClass::PageButtons;
    onEnd_ = std::move(onEnd);
    root.gotoAndStop(1);
    SongPlayer& player = bespoke ? *player_.openWith(bespoke)
                                 : player_.open<GeneralDocClass>(kind == SongKind::Profession ? Never : ByType);
    // Goes before loadRhyme, since GeneralDocClass reads the song's type there to set up the first
    // scene.
    player._lyricsClass.addLyrics(song);
    scope_.after(armingDelay, [this, kind] { addSoundCompleteEvent(kind); });
    return player.loadRhyme(root);
}

void SongRun::addSoundCompleteEvent(SongKind kind) {
    const SongEntry& song = player_->_lyricsClass.song();
    // A play that a repeat replaces is stopped, and never completes.
    if (kind != SongKind::Profession) scope_.on("addSoundChannel", [this] { watchVocal(); });
    // A rhyme with three plays is not watched from here: each repeat raises the event, and the
    // last play is the one left to complete.
    if (kind != SongKind::Rhyme || (song.plays == 1 && song.type == "CONTINUE")) watchVocal();
}

void SongRun::watchVocal() {
    scope_.onComplete(player_->_lyricsClass._lyricsSoundChannel, [this, onEnd = onEnd_] {
        player_->songEnded();
        onEnd();
    });
}

} // namespace wt
