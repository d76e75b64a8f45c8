/*
 * Rounds rectangles to whole pixels and encodes bitmaps as PNG through cairo and as JPEG through
 * libjpeg, reading the pixels in place and gathering the output in memory.
 */
#include "platform/render/Bitmap.h"

#include "platform/render/Painter.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace wt {
namespace {

/// Far beyond any screen, yet safe to add and subtract. A value that is not a number gives the lower end.
int toPixel(double value) { return int(std::min(1e8, std::max(-1e8, value))); }

} // namespace

PixelRect PixelRect::enclosing(const Rect& box) {
    return {toPixel(std::floor(box.x)), toPixel(std::floor(box.y)), toPixel(std::ceil(box.right())),
            toPixel(std::ceil(box.bottom()))};
}

PixelRect PixelRect::nearest(const Rect& box) {
    return {toPixel(std::round(box.x)), toPixel(std::round(box.y)), toPixel(std::round(box.right())),
            toPixel(std::round(box.bottom()))};
}

std::string Bitmap::toPng() const {
    std::string png;
    const auto append = [](void* out, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surfaceOn(*this).get(), append, &png);
    return png;
}

std::string Bitmap::toJpeg(int quality) const {
    // libjpeg takes an image without pixels for an error, and its standard handler ends the
    // process on errors.
    if (pixels.empty()) return {};
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &bytes, &size);
    encoder.image_width = JDIMENSION(width);
    encoder.image_height = JDIMENSION(height);
    encoder.input_components = 4;
    // The order of the bytes of 0xAARRGGBB in little-endian memory. The alpha is ignored, so
    // transparent parts come out as if over black.
    encoder.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, quality, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<JSAMPLE*>(const_cast<std::uint32_t*>(row(y)));
        jpeg_write_scanlines(&encoder, &line, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // The buffer comes from libjpeg by malloc and is the caller's to free. It is owned before the
    // copy, so it is freed even if that throws.
    const CHandle<unsigned char, std::free> owned(bytes);
    return {reinterpret_cast<const char*>(bytes), size};
}

} // namespace wt
