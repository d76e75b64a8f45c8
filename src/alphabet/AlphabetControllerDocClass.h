#pragma once

#include "alphabet/AlphabetsLyricsClass.h"
#include "alphabet/LetterScene.h"

namespace wt::alphabet {

enum class Direction { Forward, Backward };

/// Plays one letter: four scenes in step with the four verses of its song. The song turns the scenes, and follows when
/// a button does. Whatever concerns another letter it leaves to its host, by raising a stage event.
class AlphabetControllerDocClass {
public:
    AlphabetControllerDocClass(Scope& scope, const Clip& root, const Letter& letter);

    /// Whether every scene has the clips that it cannot do without.
    static bool canPlay(const Clip& root);

    /// At scene 1, or at scene 4 when the letter is reached backward.
    void loadAlphabets(Direction arrival);
    /// Only sound stops; the pictures move on.
    void pauseSound();
    void resumeSound();

    const Clip nextBtn, prevBtn;
    /// Of the last change, and so where "unloadInternal" leads.
    Direction changescbtn = Direction::Forward;

private:
    void step(Direction direction);
    void showScene(int scene);
    void seek(double tick);
    void leave(Direction direction);
    void alphabetsEnterFrame();

    Scope& scope_;
    Clip alphaClip_;
    const Letter& letter_;
    SoundClassAbc abcSound_{scope_, letter_.pack()};
    AlphabetsLyricsClass lyrics_{scope_, letter_};
    Slot<LetterScene> scene_{scope_};
    /// Keeps the tick that a seek lands on from being taken for the next advance.
    bool chknextframe_ = false;
    std::optional<int> chanPosiOnPause_;
};

} // namespace wt::alphabet
