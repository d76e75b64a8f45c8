#pragma once

#include "alphabet/SceneBackground.h"

namespace wt::alphabet {

/// One visit of one scene of a letter: the big letter and its word, the picture and the background.
class LetterScene {
public:
    /// `root` already stands on the scene's frame.
    LetterScene(Scope& scope, const Clip& root, const Letter& letter, SoundClassAbc& sounds);

    /// Once a frame: stops and rewinds the clips, and starts their sounds.
    void watch();

private:
    void scaleLetter() const;
    void dropIn(const Clip& clip, double y, Action then = {}) const;
    void placePicture() const;
    void flyIn() const;
    void onPictureTap();
    void watchLetter() const;
    void watchPicture();

    bool is(PictureRule::Special special) const { return rules_.picture.special == special; }
    bool holdsBackground() const;

    Scope& scope_;
    const Letter& letter_;
    const SceneRules& rules_;
    SoundClassAbc& sounds_;
    Clip bigLetter_, word_, picture_;
    Clip actor_; ///< what plays at a tap: the picture, or the fairy in it
    Clip aeroMouse_;
    SceneBackground background_;
    bool lampChk_ = false;
};

} // namespace wt::alphabet
