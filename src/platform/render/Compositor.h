#pragma once

#include "platform/render/DrawList.h"

namespace wt {

class RasterCache;

/// Keeps a picture of the display tree, for the window and for headless runs alike.
class Compositor {
public:
    explicit Compositor(PixelSize size);
    ~Compositor();

    /// Brings the picture up to date, and tells where it changed.
    std::vector<PixelRect> draw(const Node& root, long tick);
    const Bitmap& picture() const { return picture_; }

private:
    class Canvas;

    PixelSize size_;
    Bitmap picture_;
    DrawList shown_;
    std::unique_ptr<RasterCache> cache_;
};

} // namespace wt
