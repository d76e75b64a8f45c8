/*
 * Reads the menu description for the screens that draw it: which categories a panel has, which
 * context its name carries, and how a clip is to be scaled.
 */
#include "shell/MenuCatalogue.h"

#include "kit/Fit.h"
#include "platform/core/Strings.h"

namespace wt {

// The pointers lead into nav.MAINBUTTONS, so they must not be kept beyond a change to it. An
// unknown panel gives an empty list.
std::vector<const Xml*> categoriesOf(const Navigation& nav) {
    const Xml* panel = nav.MAINBUTTONS.child(nav.mainPanelBtn);
    return panel ? panel->childrenNamed("category") : std::vector<const Xml*>();
}

std::string panelContext(const Navigation& nav) {
    // "MainPanelSongs" gives "Songs". The min() keeps a name shorter than the prefix from making
    // substr() throw; it gives an empty string.
    return nav.mainPanelBtn.substr(std::min(nav.mainPanelBtn.size(), std::string_view("MainPanel").size()));
}

void applyScale(Scope& scope, const Clip& clip, const std::string& expression) {
    using Operation = void (*)(const Scope&, const Clip&, double);
    constexpr std::pair<std::string_view, Operation> operations[] = {{"scalingwidth", scalingwidth},
                                                                     {"scalingheight", scalingheight},
                                                                     {"scalingwidthbtn", scalingwidth},
                                                                     {"scalingheightbtn", scalingheight}};
    const auto parts = split(expression, "-");
    double factor = 1;
    // "scalingwidth-0.5*0.8" gives 0.4. An unreadable number counts as 0, which makes the product
    // 0 and leads to the log line instead of a collapsed clip.
    for (const std::string& number : split(parts.back(), "*")) factor *= toNumber(number).value_or(0);
    for (const auto& [name, operation] : operations)
        if (name == parts.front() && factor > 0) return operation(scope, clip, factor);
    scope.log().line("cannot read the scale \"{}\"", expression);
}

} // namespace wt
