#pragma once

#include <array>
#include <string>

namespace wt {

/// Every address that the app uses. Those of sites have no final slash.
struct Addresses {
    std::array<std::string, 3> probeSites;
    std::string contentSite;       ///< base lookups, mirror, activity files, questionnaire, credits
    std::string secondContentSite; ///< activity files
    std::string contentServer;     ///< archives
    std::string soundServer;       ///< shared sounds
    std::string feedbackHost;
    std::string storePage;
    std::string supportMail = "support@wobbletune.example";

    /// All of them on one copy of the built site.
    static Addresses servedBy(std::string site) {
        if (site.ends_with('/')) site.pop_back();
        return {{site + "/probe/1.html", site + "/probe/2.html", site + "/probe/3.html"},
                site,
                site,
                site,
                site,
                site,
                site + "/index.html"};
    }
};

} // namespace wt
