#pragma once

#include "alphabet/Letters.h"
#include "kit/ScrollController.h"

namespace wt::alphabet {

/// The bar along the top of a letter song: the row of letters, which scrolls, between the home and the pause button.
class LetterStrip {
public:
    struct Taps {
        Action home, pause, download;
        std::function<void(const Letter&)> letter;
    };

    /// Built on top of all in `parent`. Without `allLetters`, a download badge stands in for E to Z.
    LetterStrip(Scope& scope, const Clip& parent, const Letter& current, bool allLetters, const Taps& taps);

private:
    void addButton(const Clip& button, const Action& action) const;
    void layOutRow(const Clip& container, double coverWidth);
    void scrollTo(const Letter& letter);

    Scope& scope_;
    Clip scrollAlpha_;
    ScrollController scroll_{scope_};
};

} // namespace wt::alphabet
