/*
 * Computes where the art of one category goes, from the attributes of its XML elements and the
 * measured size of each clip. The calls must come in the order backgrounds, logos, buttons: each
 * background records where the next sub-panel begins, the logos start from those records and leave
 * their own bottoms, and the buttons hang below the logos or, if there are none, pack into rows.
 * Backgrounds and logos stay hidden until the buttons are placed, so the panel appears as a whole.
 */
#include "shell/PanelLayout.h"

#include "kit/Fit.h"
#include "platform/core/Strings.h"
#include "shell/MenuCatalogue.h"

namespace wt {

// subpanels_ and buttons_ point into category_, so category_ has to be declared before them and
// must stay unchanged for as long as they are used.
PanelLayout::PanelLayout(Scope& scope, Xml category)
    : scope_(scope), category_(std::move(category)), subpanels_(category_.childrenNamed("subpanel")),
      content_(scope.newClip()) {
    content_.setName("scrollingButtonClip");
    for (const Xml* subpanel : subpanels_)
        std::ranges::copy(subpanel->childrenNamed("button"), std::back_inserter(buttons_));
}

std::vector<File> PanelLayout::filesOf(std::string_view attribute) const {
    std::vector<File> files;
    for (const Xml* subpanel : subpanels_) files.push_back(menuArt(subpanel->attribute(attribute)));
    return files;
}

std::vector<File> PanelLayout::logoFiles() const {
    // One logo is enough to ask for a file for every sub-panel, which keeps roots[j] in step with
    // subpanels_[j].
    const bool any =
        std::ranges::any_of(subpanels_, [](const Xml* subpanel) { return !subpanel->attribute("logo").empty(); });
    return any ? filesOf("logo") : std::vector<File>();
}

std::vector<File> PanelLayout::buttonFiles() const {
    std::vector<File> files;
    for (const Xml* button : buttons_) files.push_back(menuArt(button->text));
    return files;
}

void PanelLayout::placeBackgrounds(const std::vector<Clip>& roots) {
    // A single background is centred on the stage and does not scroll. Several are stacked in the
    // content, each overlapping the one above by 3% of the screen height: on a 720 high screen,
    // two of height 720 are centred at 360 and 1058.4.
    const bool fixed = roots.size() == 1;
    for (std::size_t j = 0; j < roots.size(); ++j) {
        const Clip bg = roots[j].need("bg");
        if (subpanels_[j]->attribute("background") == "freesongs/swf/freepopupbg.art") bg.gotoAndStop(1);
        applyScale(scope_, bg, subpanels_[j]->attribute("bgscale"));
        if (bg.width() < scope_.W()) scalingwidth(scope_, bg, 1);
        (fixed ? scope_.stage() : content_).add(roots[j]);
        const double y = fixed ? scope_.H() / 2 : (j == 0 ? 0 : nextycorbg_[j - 1]) + bg.height() / 2;
        bg.moveTo({scope_.W() / 2, y});
        nextycorbg_.push_back(y + bg.height() / 2 - 0.03 * scope_.H());
        hiddenRoots_.emplace_back(roots[j]).hide();
    }
}

void PanelLayout::placeLogos(const std::vector<Clip>& roots) {
    for (std::size_t j = 0; j < roots.size(); ++j) {
        const Clip logo = roots[j].need("logo");
        if (subpanels_[j]->attribute("logo") == "freesongs/swf/freepopuplogo.art") logo.gotoAndStop(1);
        applyScale(scope_, logo, subpanels_[j]->attribute("logoscale"));
        content_.add(roots[j]);
        // Starts 5% of the screen height below the top of its sub-panel. On a 720 high screen the
        // first logo is at 36, and with a height of 100 it records a bottom of 126.
        const double y = (j == 0 ? 0 : nextycorbg_[j - 1]) + 0.05 * scope_.H();
        logo.moveTo({scope_.W() / 2, y});
        nextycorlogo_.push_back(y + logo.height() - 10);
        hiddenRoots_.emplace_back(roots[j]).hide();
    }
}

std::vector<Clip> PanelLayout::placeButtons(const std::vector<Clip>& roots) {
    std::vector<Clip> buttons;
    std::vector<Rect> places; // x and y are the centre
    for (std::size_t k = 0; k < roots.size(); ++k) {
        const Clip btn = buttons.emplace_back(roots[k].need("btn"));
        applyScale(scope_, btn, buttons_[k]->attribute("scale"));
        content_.add(btn);
        // Measured after scaling, since both layouts space the buttons by their final size.
        places.push_back({0, 0, btn.width(), btn.height()});
    }
    double extraspacexpos = 0;
    if (nextycorlogo_.empty())
        extraspacexpos = placeCompactly(places);
    else
        placeUnderLogos(places);
    // These rectangles hold centres in x and y, so topLeft() yields the centre here.
    for (std::size_t k = 0; k < buttons.size(); ++k) buttons[k].moveTo(places[k].topLeft());
    if (!places.empty()) addSpacer(places.back(), extraspacexpos);
    for (const Clip& root : hiddenRoots_) root.show();
    return buttons;
}

// A missing or unreadable attribute counts as 0.
double PanelLayout::number(std::size_t button, std::string_view attribute) const {
    return toNumber(buttons_[button]->attribute(attribute)).value_or(0);
}

// The whole part of "row" tells rows apart; placeUnderLogos uses the fraction as an offset down
// the screen. 1.0 and 1.05 share a row, the second sitting 36 lower on a 720 high screen.
bool PanelLayout::startsRow(std::size_t button) const {
    return button == 0 || std::floor(number(button, "row")) != std::floor(number(button - 1, "row"));
}

void PanelLayout::placeUnderLogos(std::vector<Rect>& places) const {
    double maxValue = 0, lowest = 0; // the base of the row, and the largest y + h since the record was last cleared
    for (std::size_t k = 0; k < places.size(); ++k) {
        Rect& place = places[k];
        const int logo = toInt(buttons_[k]->attribute("belowlogo")).value_or(-1);
        const bool underLogo = logo >= 0 && logo < int(nextycorlogo_.size());
        // The first button of a row fixes the base for the whole row. Under a logo with its bottom
        // at 126, a button 100 high gets base 50 and centre 176, and leaves lowest at 276. A next
        // row without a logo takes 276 as its base and clears the record; with equal heights the
        // two rows just touch. A row under a logo leaves the record uncleared.
        if (startsRow(k)) maxValue = underLogo ? place.height / 2 : std::exchange(lowest, 0);
        const double row = number(k, "row");
        place.x = number(k, "column") * scope_.W();
        place.y = (underLogo ? nextycorlogo_[logo] : 0) + maxValue + (row - std::floor(row)) * scope_.H();
        lowest = std::max(lowest, place.y + place.height);
    }
}

double PanelLayout::placeCompactly(std::vector<Rect>& places) const {
    double extraspacexpos = 0;
    for (std::size_t k = 0; k < places.size(); ++k) {
        Rect& place = places[k];
        // Both gaps derive from the screen height. With column 0.05, row 0, height 720 and buttons
        // of 200 by 100, the gap is 36: the first centre is at 136, 106.6, the next in the row at
        // x 371, and the first of the following row at y 242.6.
        const double gap = number(k, "column") * scope_.H();
        place.x = gap + place.width / 2;
        if (k == 0) {
            place.y = 1.6 * gap + number(k, "row") * place.height + place.height / 2 - 1;
        } else if (const Rect& before = places[k - 1]; startsRow(k)) {
            // Overwritten at each new row, so the value left is the right edge of the row before
            // the last, or 0 if there is one row.
            extraspacexpos = before.x + before.width / 2;
            place.y = gap + before.y + before.height / 2 + place.height / 2;
        } else {
            // Steps from centre to centre by the width of the previous button, so the gap is even
            // when widths are equal.
            place.x = before.x + before.width + gap - 1;
            place.y = before.y;
        }
    }
    return extraspacexpos;
}

void PanelLayout::addSpacer(const Rect& lastButton, double extraspacexpos) {
    const Clip spacer = scope_.create("extraspace");
    content_.add(spacer);
    // The spacer goes past the last button along the direction of scrolling, which lengthens the
    // content. In a vertical panel a single sub-panel gets the taller one.
    if (category_.attribute("scroll") == "horizontal") {
        scalingwidth(scope_, spacer, 0.02);
        spacer.setX(extraspacexpos + number(buttons_.size() - 1, "column") * scope_.W());
    } else {
        scalingheight(scope_, spacer, subpanels_.size() == 1 ? 0.22 : 0.01);
        spacer.setY(lastButton.y + lastButton.height / 2);
    }
}

} // namespace wt
