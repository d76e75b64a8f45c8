#pragma once

#include "platform/Scope.h"

namespace wt {

/// Drives the library art `MainProcBar`, on top of the stage until the scope ends.
class ProgressBox {
public:
    static constexpr std::string_view noConnection = "No Internet Connection Found.\nPlease check.";

    /// It is fitted to cover the screen with these factors.
    ProgressBox(Scope& scope, double widthFactor, double heightFactor, Action onCancel);

    void setTitle(std::string_view text) const { box_.need("downloadingText1").setText(text); }
    void setStatus(std::string_view text) const { box_.need("downloadingText2").setText(text); }
    void setSize(std::string_view text) const { box_.need("sizetext").setText(text); }
    void setPercent(int percent) const;
    /// An inert Cancel is drawn faint.
    void setCancelActive(bool active);
    void hideProgress() const;
    /// The no-connection message, with OK in place of Cancel.
    void showOffline(Action onOk);

private:
    Scope& scope_;
    Clip box_;
    bool cancelActive_ = true;
};

/// `done` of `total`, to the nearest whole percent.
inline int percentOf(double done, double total) { return int(std::floor(done / total * 100 + 0.5)); }

} // namespace wt
