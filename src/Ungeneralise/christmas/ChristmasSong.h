#pragma once

#include "Ungeneralise/SceneRunner.h"
#include "Ungeneralise/christmas/ChristmasLyricsClass.h"
#include "Ungeneralise/christmas/SoundClass_Final.h"

namespace wt {

/// What the three Christmas songs share: home and pause buttons, the end view with its replay, and a scene runner.
///
/// How a song plugs in:
/// - A class in a folder of its own below this one, derived from `ChristmasSong` (from `KaraokeSong` when it sings
///   with `ChristmasLyricsClass`). `scenes()` gives its scenes as rows of plans, each a root frame, a scene clip and a
///   set-up that hands the `SongScene` its tables; `startSong()` starts the vocal and the runner, and `replay()` does
///   what the end view's replay button asks.
/// - A row in `christmasSongs` (ChristmasSongs.h), under the name "Ungeneralise.christmas.DocClass" + the rhyme name.
/// - A row in the art recipe (tools/content/recipes/christmas/), which draws `SWF/` + the rhyme name, the vocal
///   under `Music/` and the tap sounds under `sounds/` of the pack `Christmas_Purchase`.
/// - A row in the tour (tools/drive/tours/christmas/SongsTour.cpp), which plays it from the Christmas page.
///
/// The song's scope is its teardown: it ends every scene, sound, line and button that the song started.
class ChristmasSong : public SongClass {
public:
    explicit ChristmasSong(Scope& scope);

    /// Sets every scene up once and leaves it, to learn whether the art has all that they name; then starts.
    bool loadRhyme(const Clip& root, const std::string& songName) final;

protected:
    enum class CoverFit {
        Width,  ///< W wide, with its aspect kept
        Screen, ///< W by H
    };

    virtual SceneRunner::Run scenes() = 0;
    virtual void startSong() = 0;
    /// The tap on the end view's replay button.
    virtual void replay() = 0;
    /// The lyric tick that turns the scenes; nothing while there is none.
    virtual std::optional<int> songTick() const { return std::nullopt; }

    /// Home and pause on top of the stage, shown.
    void showButtons();
    void showEndView(CoverFit fit);
    /// Takes the end view away and shows home and pause again.
    void hideEndView();

    Scope& scope_;
    Clip art_;
    std::string songName_;
    SceneRunner runner_{scope_, [this] { return songTick(); }};

private:
    Clip cover_;
};

/// A song that sings through `ChristmasLyricsClass` and plays its tap sounds through one set for its whole life.
class KaraokeSong : public ChristmasSong {
public:
    explicit KaraokeSong(Scope& scope) : ChristmasSong(scope) {}

    Vocal& vocal() override { return _lyricsClass.vocal; }
    void tweenPause() override { _lyricsClass.tweenPause(); }
    void tweenResume() override { _lyricsClass.tweenResume(); }

    ChristmasLyricsClass _lyricsClass{scope_};
    SoundClass_Final _sound{scope_, christmasPack};

    static constexpr std::string_view christmasPack = "Christmas_Purchase";

protected:
    std::optional<int> songTick() const override { return _lyricsClass.lyrics_pos(); }
    /// A vocal of the pack's `Music` folder.
    static File music(std::string_view name);
    /// The sound `k` of the scene's set for the clip: a table's deed.
    Deed sound(int k, bool staysTappable = false);
};

} // namespace wt
