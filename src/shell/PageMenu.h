#pragma once

#include "kit/ScrollManageDocClass.h"
#include "packs/App.h"

namespace wt {

/// A menu whose items come from one art file, named by the context: "phonics" or "activities".
class PageMenu : public Screen {
public:
    PageMenu(Scope& scope, App& app);

private:
    void onScrollButtonLoaded(const Clip& root);
    void addPhonicsForeground();
    void gotoHomeFromScroll();

    Scope& scope_;
    App& app_;
    ScrollManageDocClass scroll_{scope_};
};

} // namespace wt
