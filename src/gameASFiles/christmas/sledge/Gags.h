#pragma once

#include "gameASFiles/christmas/sledge/Characters.h"

namespace wt::christmas::sledge {

/// The surprises, snowmen and musicians along the way, one at a time, and the hand that points at the first of them.
class Gags {
public:
    /// `ownSound` gives a file of the game's music folder.
    Gags(Road& road, const Characters& characters, std::function<File(std::string_view)> ownSound)
        : road_(road), characters_(characters), ownSound_(std::move(ownSound)) {}

    void bind(const Clip& root);
    /// When there is none, it may lay the egg of one.
    void pick();
    void step();
    void scroll(double step);
    /// False when it was not showing.
    bool hideHand();

    /// Presses, other than those that sent the hand away.
    int awwClick = 0, musicClick = 0;

private:
    enum Kind { surprise, snowMan, music };

    void placeSurprise();
    void placeMusic();
    void standOnGround() const;
    void hatch();
    void pointHand();
    void press();
    void clickAww();
    void snowManClick();
    void snowManComplete();
    void clickMusic();
    void allReact(std::string_view action) const;

    Road& road_;
    Scope& scope_ = road_.scope;
    const Characters& characters_;
    std::function<File(std::string_view)> ownSound_;
    std::array<Pool, 3> pools_; ///< by kind
    std::array<Clip, 2> snowBalls_;
    Clip hand_;

    Clip& gag_ = road_.gag;
    Kind kind_ = surprise;
    Scope stay_{scope_};   ///< from the hatch until it has scrolled away
    Scope flight_{scope_}; ///< of the snowballs, which fly on when their snowman has gone
    bool answers_ = false; ///< to a press
    bool moveCloud_ = true;
    std::optional<File> danceSound_;
    bool awwFlag_ = true, musicFlag_ = true; ///< the hand has yet to point at one
    bool handFlag_ = false;
};

} // namespace wt::christmas::sledge
