/*
 * Lays out a progress box from library art and changes its texts, bar and buttons as the work goes
 * on.
 */
#include "packs/ProgressBox.h"

#include "kit/Fit.h"

namespace wt {

ProgressBox::ProgressBox(Scope& scope, double widthFactor, double heightFactor, Action onCancel)
    : scope_(scope), box_(scope.show("MainProcBar")) {
    coverScreen(scope, box_, widthFactor, heightFactor);
    box_.moveTo({scope.W() / 2, scope.H()});
    const Clip procBar = box_.need("procBar");
    // The mask starts narrow and hidden; `setPercent` shows it and gives it its real width.
    procBar.setWidth(1);
    procBar.hide();
    // `mainProcBar` is seen only through `procBar`, so widening the mask uncovers more of the bar.
    box_.need("mainProcBar").setMask(procBar);
    box_.need("OkBtn").hide();
    scope.onTap(box_.need("cancelBtn"), [this, onCancel] {
        // The flag is read at each tap, so `setCancelActive` can switch the button without
        // touching the listener.
        if (cancelActive_) onCancel();
    });
    // Without its buttons the box could never be left.
    if (!box_.needAll({"cancelBtn", "OkBtn"})) scope.after(0ms, onCancel);
}

void ProgressBox::setPercent(int percent) const {
    box_.need("pertext").setText(fmt::format("{}%", percent));
    box_.child("procBar").show();
    // With a background 200 wide, 25 percent gives 200 * 25 / 100 = 50.
    box_.child("procBar").setWidth(box_.need("procBg").width() * percent / 100);
}

void ProgressBox::setCancelActive(bool active) {
    cancelActive_ = active;
    box_.child("cancelBtn").setAlpha(active ? 1 : 0.5);
}

void ProgressBox::hideProgress() const {
    for (const char* name : {"procBar", "procBg", "proBorder", "mainProcBar", "pertext", "sizetext"})
        box_.child(name).hide();
}

void ProgressBox::showOffline(Action onOk) {
    setStatus(noConnection);
    box_.child("cancelBtn").hide();
    box_.child("OkBtn").show();
    scope_.onTap(box_.child("OkBtn"), std::move(onOk));
}

} // namespace wt
