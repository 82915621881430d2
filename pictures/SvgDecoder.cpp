/*
 * Draws an SVG document straight at its final size and hands the pixels over as a DecodedImage.
 * The document's aspect ratio is found first, and the size in pixels follows from it and the
 * longer side asked for. librsvg then draws through Cairo into an image surface, whose
 * premultiplied pixels are turned back into plain colors and a separate alpha. Every failure found
 * here leaves through fail(), and the smart pointers free the library objects on the way out.
 */
#include "SvgDecoder.h"

#include "PictureError.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

// Takes over `error`: its text is copied before it is freed, so the caller must not use it
// afterwards.
[[noreturn]] void fail(const std::string& what, GError* error = nullptr) {
    std::string message = "SVG: " + what;
    if (error) {
        message += std::string(": ") + error->message;
        g_error_free(error);
    }
    throw EInvalidGraphic(message);
}

struct Unref {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// The drawing's width over its height.
double aspectOf(RsvgHandle* handle) {
    double width = 0, height = 0;
    // This fails for sizes that have no fixed pixel value, such as percentages; the viewBox then
    // decides, 300 by 150 giving 2.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 && height > 0) return width / height;
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength w, h;
    RsvgRectangle viewBox;
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) return viewBox.width / viewBox.height;
    fail("the drawing gives no size and no viewBox");
}

}  // namespace

DecodedImage decodeSvg(std::span<const std::uint8_t> bytes, int longerSide) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, Unref> handle(rsvg_handle_new_from_data(bytes.data(), bytes.size(), &error));
    if (!handle) fail("cannot read the drawing", error);
    const double aspect = aspectOf(handle.get());
    // Dividing two extreme sizes can still overflow to infinity or underflow to zero.
    if (!std::isfinite(aspect) || aspect <= 0) fail("the drawing has no area");
    // An aspect of 2 with a longer side of 200 gives 200 by 100; a very thin drawing keeps at
    // least one pixel.
    const int width = aspect >= 1 ? longerSide : std::max(1, int(std::lround(longerSide * aspect)));
    const int height = aspect >= 1 ? std::max(1, int(std::lround(longerSide / aspect))) : longerSide;
    checkPictureSize("SVG", width, height);

    std::unique_ptr<cairo_surface_t, Unref> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Cairo reports failure through the surface's status, not by returning null.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) fail("cannot make a picture of that size");
    {
        // The context is confined to this block, so that it is gone before the pixels are read.
        std::unique_ptr<cairo_t, Unref> cairo(cairo_create(surface.get()));
        const RsvgRectangle viewport{0, 0, double(width), double(height)};
        if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) fail("cannot draw the drawing", error);
    }
    // Cairo requires a flush before a surface's memory is read directly.
    cairo_surface_flush(surface.get());

    DecodedImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(std::size_t(width) * std::size_t(height));
    image.alpha.resize(image.pixels.size());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        // The stride is in bytes, so the row is found before the cast to whole pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Cairo's pixels are premultiplied; ours carry the color as it is.
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            // Adding a / 2 rounds to nearest: c = 64 at a = 128 gives (16320 + 64) / 128 = 128.
            // Zero alpha is set apart to avoid dividing by it.
            auto straight = [a](unsigned c) { return std::uint8_t(a == 0 ? 0 : std::min(255u, (c * 255 + a / 2) / a)); };
            const std::size_t k = std::size_t(y) * std::size_t(width) + std::size_t(x);
            image.pixels[k] = rgb(straight((p >> 16) & 0xFF), straight((p >> 8) & 0xFF), straight(p & 0xFF));
            image.alpha[k] = std::uint8_t(a);
        }
    }
    return image;
}
