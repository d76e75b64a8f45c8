#pragma once

#include "kit/ScrollController.h"
#include "settings/SettingsView.h"

namespace wt {

struct Xml;

/// The help tab: the questions of one category of "faq.xml", and the answer to the one that is tapped.
class HelpPages : public SettingsView {
public:
    /// `tabEdge` is where the panel's tabs end, in the units of its art.
    HelpPages(Scope& scope, double tabEdge);

    /// Shows the list afresh, even from the list itself.
    bool takeBackKey() override;

private:
    void openfaq();
    void onfaqCompletee(const Xml& faqXML);
    void giveAnswer(const std::string& question, const std::string& answer);
    Clip newContent();

    Scope page_; ///< the read of the file, the list or the answer box
    ScrollController faq_scroll_{page_};
    Clip faqcategory_, faqcontainer_;
    std::string quecatg_ = "general";
};

} // namespace wt
