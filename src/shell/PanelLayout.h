#pragma once

#include "platform/Scope.h"
#include "platform/storage/Xml.h"

namespace wt {

/// Places the art of one category of "mainbuttons.xml" in its scrolling content: backgrounds, then logos, then
/// buttons. Art that has failed to load counts as empty.
class PanelLayout {
public:
    PanelLayout(Scope& scope, Xml category);

    const Clip& content() const { return content_; }
    bool vertical() const { return category_.attribute("scroll") == "vertical"; }
    const std::vector<const Xml*>& buttonElements() const { return buttons_; }

    std::vector<File> backgroundFiles() const { return filesOf("background"); }
    /// Empty in the compact layout.
    std::vector<File> logoFiles() const;
    std::vector<File> buttonFiles() const;

    void placeBackgrounds(const std::vector<Clip>& roots);
    void placeLogos(const std::vector<Clip>& roots);
    /// Gives each button's `btn`, and reveals the backgrounds and logos.
    std::vector<Clip> placeButtons(const std::vector<Clip>& roots);

private:
    std::vector<File> filesOf(std::string_view attribute) const;
    double number(std::size_t button, std::string_view attribute) const;
    bool startsRow(std::size_t button) const;
    void placeUnderLogos(std::vector<Rect>& places) const;
    /// Gives the right edge of the row before the last.
    double placeCompactly(std::vector<Rect>& places) const;
    void addSpacer(const Rect& lastButton, double extraspacexpos);

    Scope& scope_;
    const Xml category_;
    std::vector<const Xml*> subpanels_;
    std::vector<const Xml*> buttons_;
    Clip content_;
    std::vector<Clip> hiddenRoots_;
    std::vector<double> nextycorbg_;   ///< where the next sub-panel begins
    std::vector<double> nextycorlogo_; ///< the bottom of each logo
};

} // namespace wt
