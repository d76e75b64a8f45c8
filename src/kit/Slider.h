#pragma once

#include "platform/Scope.h"

namespace wt {

struct SliderEvent {
    std::string_view type; ///< "sliderEventChange" or "pageAdded"
    int page = 0;
};

/// Pages side by side in a window; a drag or `setPage` slides to one of them.
class Slider {
public:
    explicit Slider(Scope& parent, double width = 240, double height = 320, double padding = 10, int startPage = 0);

    /// For the caller to put on the stage.
    const Clip& clip() const { return clip_; }
    /// The row of pages.
    const Clip& container() const { return container_; }

    void addPage(const Clip& page);
    void initSlider();
    void setPage(int page);
    /// The page under the pointer, which may lie outside the row.
    int getPage() const { return int(std::floor((pointerX() - container_.x()) / width_)); }
    int totalPages() const { return pages_; }

    Signal<SliderEvent> events;

private:
    double pointerX() const { return clip_.fromStage(scope_.pointer()).x; }
    void listen();
    void press();
    void release();

    Scope scope_;
    Scope listening_{scope_};
    Scope dragging_{scope_};
    double width_, padding_;
    int startPage_;
    int pages_ = 0;
    Clip clip_, container_;
    Job sliding_;
    bool pressed_ = false;
    double velocity_ = 0;
    double lastPointerX_ = 0;
};

} // namespace wt
