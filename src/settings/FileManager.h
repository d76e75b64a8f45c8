#pragma once

#include "kit/ScrollController.h"
#include "packs/App.h"
#include "settings/SettingsView.h"

namespace wt {

/// The tab that lists the download folder, and deletes an entry after asking.
class FileManager : public SettingsView {
public:
    FileManager(Scope& scope, App& app);

private:
    void fileman();
    std::string sizeText(const std::string& folder) const;
    void confirmdelete(const std::string& folder, const std::string& displayName);
    void deletefile(const std::string& folder);

    App& app_;
    Scope list_;
    Scope dialog_;
    ScrollController scroll_{list_};
};

} // namespace wt
