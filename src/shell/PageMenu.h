#pragma once

#include "activities/phonics/PhonicsPage.h"

namespace wt {

/// A menu whose items come from one art file, named by the context: "phonics" or "activities".
class PageMenu : public Screen {
public:
    PageMenu(Scope& scope, App& app);

private:
    void onScrollButtonLoaded(const Clip& root);
    void showActivityPageButtons(int ranges);
    void _btnClicked2(const std::string& category);
    void gotoHomeFromScroll();

    Scope& scope_;
    App& app_;
    ScrollManageDocClass scroll_{scope_};
    std::optional<PhonicsPage> phonicsPage_;
};

} // namespace wt
