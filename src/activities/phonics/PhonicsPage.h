#pragma once

#include "kit/ScrollManageDocClass.h"
#include "packs/App.h"

namespace wt {

/// The two faces of the phonics page: the strip of packs and letters, and the group of one letter's five items.
class PhonicsPage {
public:
    /// The menu has been laid out, with `ranges` pages of buttons.
    PhonicsPage(Scope& scope, App& app, ScrollManageDocClass& scroll, const Clip& menu, int ranges, Clip backBtn);

private:
    void checkDownload();
    void showPhonicsPackButtons(std::size_t start);
    void _btnClicked3();
    void openPhonics(const PointerEvent& tap);
    void closeGroup();
    /// On a wide screen, `sunk` of its height lies below the bottom edge.
    void addForeground(double sunk);

    Scope& scope_;
    App& app_;
    ScrollManageDocClass& scroll_;
    const int ranges_;
    const Clip contents_, boingAnimation_, backBtn_;
    Clip foreground_;
};

} // namespace wt
