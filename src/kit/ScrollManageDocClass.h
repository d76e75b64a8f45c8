#pragma once

#include "kit/ScrollController.h"
#include "kit/Slider.h"

namespace wt {

/// Lays out the clip of a page menu: several pages in a slider with bullets and arrows, or one page, which for some
/// menus is a strip that scrolls sideways. It ends with its parent scope.
class ScrollManageDocClass {
public:
    explicit ScrollManageDocClass(Scope& parent) : scope_(parent) {}

    /// `pageCount` is one more than the number of pages. False when the art lacks a part that it needs.
    bool initScroll(const Clip& menu, int pageCount, int currentPage, const std::string& key);
    /// Page by page, holder by holder, in child order. Hosts index this list.
    const std::vector<Clip>& getBtnArr() const { return btnArr_; }

    /// Puts the single page into a scroller on top of the stage, at `innerContScrollPos`.
    void addStrip();
    /// Takes it off the stage again, as for the phonics pop-up.
    void removeStrip() { strip_.clear(); }
    Point stripPosition() const { return innerScroll_.givescrollPosition(); }
    int getPage() const { return slider_ ? slider_->getPage() : 0; }

    std::optional<Point> innerContScrollPos;
    Clip nextBtn, prevBtn;

private:
    void layOutPages(const std::vector<Clip>& pages, const std::string& key);
    void layOutSinglePage(const std::string& key);
    void addBulletsAndArrows();
    void playClick();
    void markBullet(int page) const;
    void checkFirstLastPage() const;

    Scope scope_;
    Scope strip_{scope_};
    ScrollController innerScroll_{strip_};
    std::optional<Slider> slider_;
    Clip singlePage_;
    std::vector<Clip> btnArr_;
    std::vector<Clip> bulletArr_;
    Channel alert_;
};

} // namespace wt
