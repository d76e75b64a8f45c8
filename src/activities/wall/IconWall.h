#pragma once

#include "kit/ScrollController.h"

namespace wt {

/// The icons of one category in columns, over a background and a tune.
class IconWall {
public:
    struct Icon {
        std::string name;
        bool complete = false; ///< it shows no download badge
    };

    /// `onHome` also runs when the wall's art cannot be used.
    IconWall(Scope& scope, std::vector<Icon> icons, Point position, std::function<void(const std::string&)> onIcon,
             Action onHome);

    /// A tap on an icon switches off the icons and the home button, until this is called.
    void answerTaps() { answering_ = true; }
    Point scrollPosition() const { return scroller_.givescrollPosition(); }

private:
    void build(const Clip& iconArt, const Clip& background, Point position);
    /// Whether they need scrolling.
    bool layOutIcons(const Clip& iconArt, const Clip& panel);

    Scope& scope_;
    std::vector<Icon> icons_;
    std::function<void(const std::string&)> onIcon_;
    Action onHome_;
    ScrollController scroller_{scope_};
    bool answering_ = true;
};

} // namespace wt
