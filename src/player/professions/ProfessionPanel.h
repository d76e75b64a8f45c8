#pragma once

#include "kit/ScrollController.h"
#include "packs/App.h"

#include <map>

namespace wt {

/// The grid of professions, which scrolls sideways. An item whose pack is missing wears a badge, and a tap fetches it.
class ProfessionPanel : public Screen {
public:
    ProfessionPanel(Scope& scope, App& app);

private:
    struct Button {
        Clip clip;
        std::string item;
    };

    void calledfunction(const Clip& root);
    void collectButtons(const Clip& grid);
    void positioningButtons(double gridHeight) const;
    void checkProfDownload();
    void backFromStHome1();

    Scope& scope_;
    App& app_;
    ScrollController scroller_{scope_};
    Scope taps_{scope_};
    std::map<int, Button> profArr_; ///< by index
};

} // namespace wt
