/*
 * Builds a menu screen out of the page clips of a larger clip, in proportions that depend on the
 * menu's key and on whether the screen is wide. Several pages go into a slider with bullets and
 * arrows, which are matched to the slider's page on every frame. A single page is laid out by a
 * table of keys instead, and some of those keys turn it into a strip that scrolls sideways.
 */
#include "kit/ScrollManageDocClass.h"

#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "kit/Watchers.h"
#include "platform/core/Strings.h"

namespace wt {
namespace {

constexpr double margin = 10;

enum class SinglePage { Plain, Months, AnimalSounds, Strip, LowLogo };

// Keys must match in full; one that is not in the table gets Plain.
SinglePage singlePageLayout(std::string_view key) {
    using enum SinglePage;
    constexpr std::pair<std::string_view, SinglePage> layouts[] = {
        {"monthofyear", Months}, {"animalsounds", AnimalSounds},
        {"activities", Strip},   {"games", Strip},
        {"popgames", Strip},     {"phonics", Strip},
        {"shapes", LowLogo},     {"colorss", LowLogo},
        {"vegetables", LowLogo}};
    for (const auto& [name, layout] : layouts)
        if (name == key) return layout;
    return Plain;
}

/// Across the whole page, and raised by a share of the page's height.
void spreadLogo(const Clip& logo, const Rect& page, double raised) {
    // Fitted first, because the next line reads the height. A logo 200 high on a page of 1000,
    // raised by 0.08, gets Y 100 - 80 = 20.
    fitWidth(logo, page.width);
    logo.setY(logo.height() / 2 - raised * page.height);
}

void layOutChristmasPage(const Scope& scope, const Clip& page, const Clip& logo) {
    if (!logo) return;
    const Rect size = page.bounds();
    const bool wide = isWide(scope);
    if (wide) fitWidth(logo, 0.5 * size.width);
    // The order matters: a wide screen places the logo by its fitted height, a narrow one by its
    // height before the fit below.
    logo.setY(logo.height() / 2 + (wide ? 0.16 : 0.14) * size.height);
    if (!wide) fitWidth(logo, 0.55 * size.width);
    page.setY((wide ? 0.04 : 0.02) * scope.H());
}

} // namespace

bool ScrollManageDocClass::initScroll(const Clip& menu, int pageCount, int currentPage, const std::string& key) {
    std::vector<Clip> pages;
    // The bound is exclusive: a pageCount of 5 collects "nr" clips 1 to 4, and anything up to 2
    // collects just the first.
    for (int i = 1; i < std::max(2, pageCount); ++i) pages.push_back(menu.need(numbered("nr", i)));
    const Clip background = menu.need("background");
    // Tested before any clip is changed, so a menu with a missing part is given up untouched.
    if (!background || std::ranges::count(pages, Clip()) > 0) return false;

    if (key == "phonics") {
        const Clip contents = menu.need("contents");
        if (!contents) return false;
        scalingheight(scope_, contents, 1);
        contents.moveTo(screenCentre(scope_));
        contents.hide();
    }
    coverScreen(scope_, background, 1.05, 1.05);
    background.moveTo(screenCentre(scope_));

    slider_.emplace(scope_, scope_.W(), scope_.H(), 0, currentPage);
    scope_.stage().add(slider_->clip());
    // The buttons of all pages end up in one flat list, in page order; children that are not clips
    // are left out.
    for (const Clip& page : pages)
        for (const Clip& holder : childrenNamed(page, "buttons"))
            std::ranges::copy_if(holder.children(), std::back_inserter(btnArr_), &Clip::isClip);

    if (pages.size() > 1) {
        layOutPages(pages, key);
    } else {
        singlePage_ = pages.front();
        layOutSinglePage(key);
    }
    return true;
}

void ScrollManageDocClass::layOutPages(const std::vector<Clip>& pages, const std::string& key) {
    // Pages with these keys keep the inner positions they were drawn with, and are just scaled and
    // centred.
    const bool asDrawn = contains(key, "nr") || key == "OMD", christmas = key == "christmas";
    for (int i = 1; const Clip& page : pages) {
        const Clip logo = page.child(numbered("logo", i)), holder = page.child(numbered("buttons", i));
        ++i;
        const Rect size = page.bounds();
        if (christmas) {
            layOutChristmasPage(scope_, page, logo);
        } else if (!asDrawn) {
            if (isWide(scope_)) spreadLogo(logo, size, 0.08);
            // On a page 1000 high the holder goes to 400 on a wide screen and 580 on a narrow one.
            holder.setY(size.height / 2 + (isWide(scope_) ? -0.1 : 0.08) * size.height);
        }
        scalingwidth(scope_, page, 1);
        slider_->addPage(page);
    }
    slider_->initSlider();
    // Has to follow initSlider and the loop, as it reads the height of the filled container.
    if (asDrawn || christmas) slider_->container().setY((scope_.H() - slider_->container().height()) / 2);
    addBulletsAndArrows();
}

void ScrollManageDocClass::layOutSinglePage(const std::string& key) {
    using enum SinglePage;
    const SinglePage layout = singlePageLayout(key);
    const Clip page = singlePage_, logo = page.child("logo1");
    const Rect size = page.bounds();
    const bool wide = isWide(scope_);

    if (wide && layout != AnimalSounds) spreadLogo(logo, size, layout == Months ? 0 : 0.08);
    if (!wide && layout == Months) logo.setY(logo.height() / 2 + 0.1 * size.height);
    if (!wide && layout == AnimalSounds) {
        fitHeight(logo, 0.2 * size.height);
        logo.setY(logo.height());
    }
    // On a page 1000 high that is 410 when wide and 580 when narrow.
    if (layout != AnimalSounds && layout != Strip)
        page.child("buttons").setY(size.height / 2 + (wide ? -0.09 : 0.08) * size.height);

    // A strip is scaled by height, not width, so that its width can run past the screen and be
    // scrolled.
    if (layout == Strip) {
        scalingheight(scope_, page, wide ? 1.095 : 1);
        return addStrip();
    }
    scalingwidth(scope_, page, 1);
    if (wide && layout == AnimalSounds) page.setY((scope_.H() - page.height()) / 2);
    // Replaces the Y that spreadLogo set above, using the height after the page was scaled.
    if (wide && layout == LowLogo) logo.setY(0.3 * logo.height());
}

void ScrollManageDocClass::addStrip() {
    // The scroller refuses new content while it is in use, so the former strip has to go first.
    removeStrip();
    scrollOverScreen(strip_, innerScroll_, singlePage_, Scrolling::Horizontal, innerContScrollPos.value_or(Point{}));
}

void ScrollManageDocClass::addBulletsAndArrows() {
    const double W = scope_.W(), H = scope_.H();
    const int pages = slider_->totalPages();
    for (int i = 0; i < pages; ++i) {
        const Clip bullet = bulletArr_.emplace_back(showAt(scope_, "Bullet", 0.05, {}));
        // The row is centred and then shifted by 1% of W. With W 1000, bullets 40 wide and 3 pages
        // the step is 50, and the bullets start at 500 - 75 + 10 = 435, 485 and 535.
        const double step = bullet.width() + margin;
        bullet.moveTo({step * i + W / 2 - step * pages / 2 + 0.01 * W, H - bullet.height() - 0.02 * H});
        scope_.onTap(bullet, [this, i] {
            playClick();
            markBullet(i);
            slider_->setPage(i);
        });
    }

    nextBtn = showAt(scope_, "nextbutton1", 0.1, {});
    nextBtn.moveTo({W - nextBtn.width() - margin, H - nextBtn.height() - margin});
    prevBtn = showAt(scope_, "prevbutton1", 0.1, {margin, 0.9 * H - margin});
    for (const auto& [button, step] : {std::pair{nextBtn, 1}, {prevBtn, -1}}) {
        // The target page is not checked here: checkFirstLastPage hides the arrow that would lead
        // past an end.
        scope_.onTap(button, [this, step = step] {
            playClick();
            slider_->setPage(getPage() + step);
            checkFirstLastPage();
        });
    }
    checkFirstLastPage();
    // Polled, so that a page change made without these buttons also reaches the arrows and
    // bullets.
    scope_.everyFrame([this] { checkFirstLastPage(); });
}

void ScrollManageDocClass::playClick() {
    // Quick taps restart the click instead of piling up sounds.
    alert_.stop();
    alert_ = scope_.play(appFile("AlertSounds/click.mp3"));
}

void ScrollManageDocClass::markBullet(int page) const {
    // A page number that matches no bullet leaves all of them shown as empty.
    for (int i = 0; const Clip& bullet : bulletArr_) {
        const bool active = i++ == page;
        bullet.child("activeBullet").setVisible(active);
        bullet.child("emptyBullet").setVisible(!active);
        bullet.child("emptyBullet").setAlpha(0.3);
    }
}

void ScrollManageDocClass::checkFirstLastPage() const {
    const int page = getPage();
    prevBtn.setVisible(page != 0);
    nextBtn.setVisible(page != slider_->totalPages() - 1);
    markBullet(page);
}

} // namespace wt
