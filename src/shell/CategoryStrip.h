#pragma once

#include "kit/ScrollController.h"
#include "packs/App.h"

namespace wt {

/// A button for each category of the main panel, side by side.
class CategoryStrip : public Screen {
public:
    CategoryStrip(Scope& scope, App& app);

    void backKey() override { exitFromFrame2toframe1(); }

private:
    void onCatgInnerLoaded(const std::vector<Clip>& roots);
    void loadBtnPanel(const std::string& stripName);
    void exitFromFrame2toframe1() { app_.scenes.goTo(scenes::menuLoad); }

    Scope& scope_;
    App& app_;
    ScrollController scroller_{scope_};
    std::vector<std::string> stripNames_;
};

} // namespace wt
