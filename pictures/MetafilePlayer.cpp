#include "MetafilePlayer.h"

#include "PictureError.h"

#include <algorithm>
#include <cmath>

namespace metafile {

namespace {

// Where untouched pixels keep this value, the picture is transparent; drawing
// only ever writes plain RGB colours.
constexpr TColor Untouched = 0xFF000000;

// A metafile picture has no drawing surface and is only ever shown from its
// top-left, clipped to a view of at most a few thousand pixels: only that
// part is played, however large the picture's header says it is.
constexpr int LargestPlayedSide = 2048;

// The most drawing a metafile may ask for, in the canvas's units of about a
// nanosecond: a little over what a second allows, whatever the records.
// Filling the whole largest played picture costs some 4 million.
constexpr std::uint64_t MaxDrawingWork = 1'000'000'000;

std::int32_t clampToInt(double v) {
    if (!(v > -1e9)) return -1000000000;
    if (!(v < 1e9)) return 1000000000;
    return std::int32_t(std::lround(v));
}

}  // namespace

int toPixels(double extent, double unitsPerInch) { return int(std::lround(std::fabs(extent) * 96 / unitsPerInch)); }

MetafilePlayer::MetafilePlayer(int width, int height, const std::string& format)
    : bitmap_(std::min(width, LargestPlayedSide), std::min(height, LargestPlayedSide), Untouched), format_(format) {
    bitmap_.Canvas.limitWork(MaxDrawingWork, [format] {
        throw EInvalidGraphic(format + ": the picture asks for more drawing than can be done in about a second");
    });
    apply();
}

TPoint MetafilePlayer::map(double x, double y) const {
    double dx, dy;
    if (dc.mapMode == MM_TEXT) {
        dx = x - dc.windowOrgX + dc.viewportOrgX;
        dy = y - dc.windowOrgY + dc.viewportOrgY;
    } else {
        double sx, sy;
        fixedScale(sx, sy);
        dx = (x - dc.windowOrgX) * sx + dc.viewportOrgX;
        dy = (y - dc.windowOrgY) * sy + dc.viewportOrgY;
    }
    return {clampToInt(dx * deviceScaleX + deviceOffsetX), clampToInt(dy * deviceScaleY + deviceOffsetY)};
}

void MetafilePlayer::restore(int which) {
    long long index = which < 0 ? (long long)saved_.size() + which : (long long)which - 1;
    if (which == 0 || index < 0 || index >= (long long)saved_.size()) return;
    dc = saved_[std::size_t(index)];
    saved_.resize(std::size_t(index));
    apply();
}

void MetafilePlayer::select(const Object& o) {
    if (auto* p = std::get_if<Pen>(&o)) dc.pen = *p;
    if (auto* b = std::get_if<Brush>(&o)) dc.brush = *b;
    apply();
}

void MetafilePlayer::drawDib(std::span<const std::uint8_t> dib, DibLayout layout, double x, double y, double w, double h,
                             int sx, int sy, int sw, int sh) {
    DibPicture picture = decodeDib(dib, format_, layout);
    if (picture.bottomUp) sy = picture.image.height - sy - sh;
    PixelBuffer source(picture.image.width, picture.image.height, std::move(picture.image.pixels));
    TPoint a = map(x, y), b = map(x + w, y + h);
    bitmap_.Canvas.StretchDraw(a.X, a.Y, b.X - a.X, b.Y - a.Y, source, sx, sy, sw, sh);
}

DecodedImage MetafilePlayer::finish() {
    DecodedImage image;
    image.width = bitmap_.width();
    image.height = bitmap_.height();
    image.pixels = bitmap_.pixels().takePixels();
    image.alpha.resize(image.pixels.size());
    for (std::size_t k = 0; k < image.pixels.size(); ++k) {
        bool drawn = image.pixels[k] != Untouched;
        image.alpha[k] = drawn ? 255 : 0;
        if (!drawn) image.pixels[k] = clWhite;
    }
    return image;
}

void MetafilePlayer::apply() {
    TCanvas& c = bitmap_.Canvas;
    c.Pen.Style = dc.pen.null ? TPenStyle::psClear : TPenStyle::psSolid;
    c.Pen.Color = dc.pen.color;
    // A pen wider than twice the picture covers it all anyway.
    const double widest = 2.0 * std::max(bitmap_.width(), bitmap_.height()) + 2;
    c.Pen.Width = std::max(1, int(std::lround(std::min(widest, dc.pen.width * horizontalScale()))));
    c.Brush.Style = dc.brush.null ? TBrushStyle::bsClear : TBrushStyle::bsSolid;
    c.Brush.Color = dc.brush.color;
}

double MetafilePlayer::horizontalScale() const {
    TPoint a = map(0, 0), b = map(1000, 0);
    return std::fabs(double(b.X) - a.X) / 1000;
}

void MetafilePlayer::fixedScale(double& sx, double& sy) const {
    double perInch = 0;
    switch (dc.mapMode) {
        case MM_LOMETRIC: perInch = 254; break;
        case MM_HIMETRIC: perInch = 2540; break;
        case MM_LOENGLISH: perInch = 100; break;
        case MM_HIENGLISH: perInch = 1000; break;
        case MM_TWIPS: perInch = 1440; break;
        default: break;
    }
    if (perInch > 0) {
        sx = 96 / perInch;
        sy = -96 / perInch;
        return;
    }
    sx = dc.windowExtX != 0 ? dc.viewportExtX / dc.windowExtX : 1;
    sy = dc.windowExtY != 0 ? dc.viewportExtY / dc.windowExtY : 1;
    if (dc.mapMode == MM_ISOTROPIC) {  // the same scale both ways, the smaller one
        double s = std::min(std::fabs(sx), std::fabs(sy));
        sx = std::copysign(s, sx);
        sy = std::copysign(s, sy);
    }
}

}  // namespace metafile
