#pragma once

#include "packs/App.h"

namespace wt {

/// One screen of buttons from one art file, named by the context: the alphabet page "ABC", or a page of song classes.
class ButtonPage : public Screen {
public:
    ButtonPage(Scope& scope, App& app);

    void backKey() override { gotoHome(); }

private:
    void onButtonLoaded(const Clip& root);
    void layOutAlphabet(const Clip& buttons, const Clip& logo) const;
    void checkAllDownload(const std::vector<Clip>& btnArr);
    void btnClick(const std::string& item);
    void gotoHome() { app_.scenes.goTo(scenes::menuLoad); }

    Scope& scope_;
    App& app_;
};

} // namespace wt
