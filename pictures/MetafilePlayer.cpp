#include "MetafilePlayer.h"

#include "Bitmap.h"
#include "BmpDecoder.h"
#include "ByteReader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <variant>

// Records played, the same in both formats unless noted:
//   mapping    SetMapMode, SetWindowOrg/Ext, SetViewportOrg/Ext
//   state      SaveDC, RestoreDC, SetBkColor, SetBkMode, SetPolyFillMode
//   objects    CreatePenIndirect (EMF: CreatePen, ExtCreatePen), CreateBrushIndirect,
//              SelectObject (EMF: also the stock objects), DeleteObject
//   drawing    MoveTo, LineTo, Rectangle, RoundRect, Ellipse, Arc, Chord, Pie, Polygon,
//              Polyline, PolyPolygon, SetPixel (EMF: also Polygon16, Polyline16,
//              PolyPolygon16)
//   bitmaps    WMF: StretchDIB, DIBStretchBlt, DIBBitBlt; EMF: StretchDIBits; each with
//              the plain copy raster operation and RGB colours
// Every other record is skipped: text and fonts, regions and clipping,
// palettes, other raster operations, bitmaps by palette index, BitBlt and
// StretchBlt with a transform, Bezier curves, paths, and world transforms.
// Background colour and mode are kept with the state but change nothing
// drawn, as only text, hatches and dashed pens would show them; hatched and
// pattern brushes fill solid in their colour, and dashed pens draw solid.

namespace {

// Where untouched pixels keep this value, the picture is transparent; drawing
// only ever writes plain RGB colours.
constexpr TColor Untouched = 0xFF000000;

enum MapMode { MM_TEXT = 1, MM_LOMETRIC, MM_HIMETRIC, MM_LOENGLISH, MM_HIENGLISH, MM_TWIPS, MM_ISOTROPIC, MM_ANISOTROPIC };

struct Pen {
    bool null = false;
    TColor color = clBlack;
    int width = 0;  // logical units; 0 is one pixel whatever the mapping
};
struct Brush {
    bool null = false;
    TColor color = clWhite;
};
using Object = std::variant<std::monostate, Pen, Brush>;

struct DeviceContext {
    int mapMode = MM_TEXT;
    double windowOrgX = 0, windowOrgY = 0, windowExtX = 1, windowExtY = 1;
    double viewportOrgX = 0, viewportOrgY = 0, viewportExtX = 1, viewportExtY = 1;
    Pen pen;
    Brush brush;
    bool winding = false;
    TColor backgroundColor = clWhite;
    bool opaqueBackground = true;
};

// A metafile picture has no drawing surface and is only ever shown from its
// top-left, clipped to a view of at most a few thousand pixels: only that
// part is played, however large the picture's header says it is.
constexpr int LargestPlayedSide = 2048;

// The most drawing a metafile may ask for, in the canvas's units of about a
// nanosecond: a little over what a second allows, whatever the records.
// Filling the whole largest played picture costs some 4 million.
constexpr std::uint64_t MaxDrawingWork = 1'000'000'000;

class Player {
public:
    Player(int width, int height, const std::string& format)
        : bitmap_(std::min(width, LargestPlayedSide), std::min(height, LargestPlayedSide), Untouched), format_(format) {
        bitmap_.Canvas.limitWork(MaxDrawingWork, [format] {
            throw EInvalidGraphic(format + ": the picture asks for more drawing than can be done in about a second");
        });
        apply();
    }

    DeviceContext dc;
    // From the device the metafile was recorded for to the picture.
    double deviceScaleX = 1, deviceScaleY = 1, deviceOffsetX = 0, deviceOffsetY = 0;

    TPoint map(double x, double y) const {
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
    std::vector<TPoint> map(const std::vector<std::pair<double, double>>& points) const {
        std::vector<TPoint> out;
        for (auto [x, y] : points) out.push_back(map(x, y));
        return out;
    }

    void save() { saved_.push_back(dc); }
    // A negative argument counts back from the newest saved state, a
    // positive one counts from the oldest; the states after it are dropped.
    void restore(int which) {
        long long index = which < 0 ? (long long)saved_.size() + which : (long long)which - 1;
        if (which == 0 || index < 0 || index >= (long long)saved_.size()) return;
        dc = saved_[std::size_t(index)];
        saved_.resize(std::size_t(index));
        apply();
    }
    void apply() {
        TCanvas& c = bitmap_.Canvas;
        c.Pen.Style = dc.pen.null ? TPenStyle::psClear : TPenStyle::psSolid;
        c.Pen.Color = dc.pen.color;
        // A pen wider than twice the picture covers it all anyway.
        const double widest = 2.0 * std::max(bitmap_.width(), bitmap_.height()) + 2;
        c.Pen.Width = std::max(1, int(std::lround(std::min(widest, dc.pen.width * horizontalScale()))));
        c.Brush.Style = dc.brush.null ? TBrushStyle::bsClear : TBrushStyle::bsSolid;
        c.Brush.Color = dc.brush.color;
    }
    // How many picture pixels one logical unit is across.
    double horizontalScale() const {
        TPoint a = map(0, 0), b = map(1000, 0);
        return std::fabs(double(b.X) - a.X) / 1000;
    }
    // A mapping change can change how wide the pen draws.
    void mappingChanged() { apply(); }

    // A DIB's (sx, sy, sw, sh) part, its y counted from the bottom for
    // bottom-up DIBs, stretched into the logical box (x, y, w, h).
    void drawDib(std::span<const std::uint8_t> dib, DibLayout layout, double x, double y, double w, double h,
                 int sx, int sy, int sw, int sh) {
        DibPicture picture = decodeDib(dib, format_, layout);
        if (picture.bottomUp) sy = picture.image.height - sy - sh;
        PixelBuffer source(picture.image.width, picture.image.height, std::move(picture.image.pixels));
        TPoint a = map(x, y), b = map(x + w, y + h);
        bitmap_.Canvas.StretchDraw(a.X, a.Y, b.X - a.X, b.Y - a.Y, source, sx, sy, sw, sh);
    }

    void select(const Object& o) {
        if (auto* p = std::get_if<Pen>(&o)) dc.pen = *p;
        if (auto* b = std::get_if<Brush>(&o)) dc.brush = *b;
        apply();
    }
    TCanvas& canvas() { return bitmap_.Canvas; }

    DecodedImage finish() {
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

private:
    // Window to viewport: by the extents, or by the mode's fixed units at 96
    // pixels per inch, with y growing upwards.
    void fixedScale(double& sx, double& sy) const {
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
    static std::int32_t clampToInt(double v) {
        if (!(v > -1e9)) return -1000000000;
        if (!(v < 1e9)) return 1000000000;
        return std::int32_t(std::lround(v));
    }

    TBitmap bitmap_;
    std::string format_;
    std::vector<DeviceContext> saved_;
};

// The picture's size in pixels from a size in units per inch.
int toPixels(double extent, double unitsPerInch) { return int(std::lround(std::fabs(extent) * 96 / unitsPerInch)); }

// ---- WMF ------------------------------------------------------------------

constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;

// WMF records store their parameters last first; this reads them in the
// order the drawing call takes them.
class WmfParams {
public:
    WmfParams(std::span<const std::uint8_t> words, std::uint16_t function) : words_(words), function_(function) {}
    std::size_t count() const { return words_.size() / 2; }
    // Parameter k counted from the call's first argument, of n arguments.
    std::int16_t arg(std::size_t k, std::size_t n) const { return word(n - 1 - k); }
    std::int16_t word(std::size_t k) const {
        if (k >= count()) throw EInvalidGraphic("WMF: record 0x" + hex() + " too short");
        return std::int16_t(words_[2 * k] | (words_[2 * k + 1] << 8));
    }
    void need(std::size_t n) const {
        if (count() < n) throw EInvalidGraphic("WMF: record 0x" + hex() + " too short");
    }

private:
    std::string hex() const {
        char s[8];
        std::snprintf(s, sizeof s, "%04X", function_);
        return s;
    }
    std::span<const std::uint8_t> words_;
    std::uint16_t function_;
};

TColor colorRef(std::uint32_t v) { return v & 0xFFFFFF; }

constexpr std::uint32_t SRCCOPY = 0x00CC0020;

}  // namespace

DecodedImage decodeWmf(std::span<const std::uint8_t> file) {
    ByteReader in(file, "WMF");
    std::optional<std::array<std::int16_t, 4>> bounds;
    double unitsPerInch = 96;
    if (file.size() >= 4 && (file[0] | file[1] << 8 | file[2] << 16 | std::uint32_t(file[3]) << 24) == PlaceableKey) {
        in.skip(6);  // key, handle
        bounds = {in.i16(), in.i16(), in.i16(), in.i16()};
        unitsPerInch = in.u16();
        in.skip(6);  // reserved, checksum
        if (unitsPerInch == 0) in.fail("placeable header with no units per inch");
    }
    std::size_t headerStart = in.position();
    std::uint16_t type = in.u16(), headerWords = in.u16();
    if ((type != 1 && type != 2) || headerWords != 9) in.fail("not a metafile");
    in.skip(2 + 4);  // version, size
    std::uint16_t objectCount = in.u16();
    in.skip(4 + 2);
    std::size_t recordsStart = headerStart + 18;

    // The records, checked before anything is drawn.
    struct Record {
        std::uint16_t function;
        std::span<const std::uint8_t> params;
    };
    std::vector<Record> records;
    std::optional<std::pair<double, double>> windowExt, windowOrg;
    in.seek(recordsStart);
    while (true) {
        if (in.remaining() < 6) in.fail("truncated record");
        std::uint32_t words = in.u32();
        std::uint16_t function = in.u16();
        if (words < 3 || (words - 3) * 2ULL > in.remaining()) in.fail("impossible record size");
        auto params = in.take((words - 3) * 2);
        if (function == 0) break;  // META_EOF
        records.push_back({function, params});
        WmfParams p(params, function);
        if (function == 0x020C && p.count() >= 2 && !windowExt) windowExt = {p.arg(0, 2), p.arg(1, 2)};
        if (function == 0x020B && p.count() >= 2 && !windowOrg) windowOrg = {p.arg(0, 2), p.arg(1, 2)};
    }

    double left, top, extentX, extentY;
    if (bounds) {
        left = (*bounds)[0];
        top = (*bounds)[1];
        extentX = (*bounds)[2] - left;
        extentY = (*bounds)[3] - top;
    } else if (windowExt) {
        // Without a placeable header only the window says how large the
        // picture is; its units are taken as pixels.
        left = windowOrg ? windowOrg->first : 0;
        top = windowOrg ? windowOrg->second : 0;
        extentX = windowExt->first;
        extentY = windowExt->second;
    } else {
        in.fail("no picture size (no placeable header and no window extent)");
    }
    int width = toPixels(extentX, unitsPerInch), height = toPixels(extentY, unitsPerInch);
    if (width == 0 || height == 0) in.fail("image has no pixels");
    checkPictureSize("WMF", width, height);

    Player player(width, height, "WMF");
    player.dc.mapMode = MM_ANISOTROPIC;
    player.dc.windowOrgX = left;
    player.dc.windowOrgY = top;
    player.dc.windowExtX = extentX;
    player.dc.windowExtY = extentY;
    player.dc.viewportExtX = width;
    player.dc.viewportExtY = height;
    std::vector<Object> objects(objectCount);
    TCanvas& canvas = player.canvas();

    for (const Record& r : records) {
        WmfParams p(r.params, r.function);
        auto point = [&] { return player.map(p.arg(0, 2), p.arg(1, 2)); };  // x, y stored as y, x
        auto box = [&](std::size_t n) {  // left, top, right, bottom as the first four arguments
            TPoint a = player.map(p.arg(0, n), p.arg(1, n)), b = player.map(p.arg(2, n), p.arg(3, n));
            return std::pair(a, b);
        };
        auto points = [&](std::size_t first, std::size_t count) {
            std::vector<TPoint> pts;
            p.need(first + 2 * count);
            for (std::size_t k = 0; k < count; ++k) pts.push_back(player.map(p.word(first + 2 * k), p.word(first + 2 * k + 1)));
            return pts;
        };
        auto create = [&](Object o) {  // into the lowest free slot
            for (Object& slot : objects)
                if (std::holds_alternative<std::monostate>(slot)) {
                    slot = o;
                    return;
                }
        };
        switch (r.function) {
            case 0x0103: p.need(1); player.dc.mapMode = p.word(0); player.mappingChanged(); break;  // SETMAPMODE
            case 0x020B: p.need(2); player.dc.windowOrgX = p.arg(0, 2); player.dc.windowOrgY = p.arg(1, 2); break;
            case 0x020C:
                p.need(2);
                player.dc.windowExtX = p.arg(0, 2);
                player.dc.windowExtY = p.arg(1, 2);
                player.mappingChanged();
                break;
            case 0x020D: p.need(2); player.dc.viewportOrgX = p.arg(0, 2); player.dc.viewportOrgY = p.arg(1, 2); break;
            case 0x020E:
                p.need(2);
                player.dc.viewportExtX = p.arg(0, 2);
                player.dc.viewportExtY = p.arg(1, 2);
                player.mappingChanged();
                break;
            case 0x001E: player.save(); break;                                                  // SAVEDC
            case 0x0127: p.need(1); player.restore(p.word(0)); break;                           // RESTOREDC
            case 0x0106: p.need(1); player.dc.winding = p.word(0) == 2; break;                  // SETPOLYFILLMODE
            case 0x0201: {                                                                      // SETBKCOLOR
                p.need(2);
                player.dc.backgroundColor = colorRef(std::uint16_t(p.word(0)) | (std::uint32_t(std::uint16_t(p.word(1))) << 16));
                break;
            }
            case 0x0102: p.need(1); player.dc.opaqueBackground = p.word(0) == 2; break;       // SETBKMODE
            case 0x02FA: {                                                                      // CREATEPENINDIRECT
                p.need(5);
                std::uint32_t colour = std::uint16_t(p.word(3)) | (std::uint32_t(std::uint16_t(p.word(4))) << 16);
                create(Pen{(p.word(0) & 0xF) == 5, colorRef(colour), p.word(1)});
                break;
            }
            case 0x02FC: {                                                                      // CREATEBRUSHINDIRECT
                p.need(3);
                std::uint32_t colour = std::uint16_t(p.word(1)) | (std::uint32_t(std::uint16_t(p.word(2))) << 16);
                create(Brush{p.word(0) == 1, colorRef(colour)});
                break;
            }
            case 0x012D:                                                                        // SELECTOBJECT
                p.need(1);
                if (std::size_t(std::uint16_t(p.word(0))) < objects.size()) player.select(objects[std::uint16_t(p.word(0))]);
                break;
            case 0x01F0:                                                                        // DELETEOBJECT
                p.need(1);
                if (std::size_t(std::uint16_t(p.word(0))) < objects.size()) objects[std::uint16_t(p.word(0))] = {};
                break;
            case 0x0214: { p.need(2); TPoint a = point(); canvas.MoveTo(a.X, a.Y); break; }  // MOVETO
            case 0x0213: { p.need(2); TPoint a = point(); canvas.LineTo(a.X, a.Y); break; }  // LINETO
            case 0x041B: { p.need(4); auto [a, b] = box(4); canvas.Rectangle(a.X, a.Y, b.X, b.Y); break; }
            case 0x0418: { p.need(4); auto [a, b] = box(4); canvas.Ellipse(a.X, a.Y, b.X, b.Y); break; }
            case 0x061C: {                                                                      // ROUNDRECT
                p.need(6);
                auto [a, b] = box(6);
                TPoint corner = player.map(p.arg(4, 6), p.arg(5, 6)), origin = player.map(0, 0);
                canvas.RoundRect(a.X, a.Y, b.X, b.Y, corner.X - origin.X, corner.Y - origin.Y);
                break;
            }
            case 0x0817: case 0x0830: case 0x081A: {                                            // ARC, CHORD, PIE
                p.need(8);
                auto [a, b] = box(8);
                TPoint start = player.map(p.arg(4, 8), p.arg(5, 8)), end = player.map(p.arg(6, 8), p.arg(7, 8));
                auto draw = r.function == 0x0817 ? &TCanvas::Arc : r.function == 0x0830 ? &TCanvas::Chord : &TCanvas::Pie;
                (canvas.*draw)(a.X, a.Y, b.X, b.Y, start.X, start.Y, end.X, end.Y);
                break;
            }
            case 0x0F43: case 0x0B41: case 0x0940: {                                          // STRETCHDIB, DIBSTRETCHBLT, DIBBITBLT
                p.need(2);
                std::uint32_t rop = std::uint16_t(p.word(0)) | (std::uint32_t(std::uint16_t(p.word(1))) << 16);
                if (rop != SRCCOPY) break;
                std::size_t first = 2;
                if (r.function == 0x0F43) {
                    p.need(3);
                    if (p.word(2) != 0) break;  // colours by palette index
                    first = 3;
                }
                bool stretched = r.function != 0x0940;
                std::size_t fields = stretched ? 8 : 6;
                if (r.params.size() <= 2 * (first + fields)) break;  // no bitmap: a pattern fill, skipped
                auto f = [&](std::size_t k) { return int(p.word(first + k)); };
                int sh = stretched ? f(0) : f(2), sw = stretched ? f(1) : f(3), sy = stretched ? f(2) : f(0), sx = stretched ? f(3) : f(1);
                int dh = stretched ? f(4) : sh, dw = stretched ? f(5) : sw, dy = stretched ? f(6) : f(4), dx = stretched ? f(7) : f(5);
                auto dib = r.params.subspan(2 * (first + fields));
                player.drawDib(dib, {}, dx, dy, dw, dh, sx, sy, sw, sh);
                break;
            }
            case 0x041F: {                                                                      // SETPIXEL
                p.need(4);
                std::uint32_t colour = std::uint16_t(p.word(0)) | (std::uint32_t(std::uint16_t(p.word(1))) << 16);
                TPoint a = player.map(p.word(3), p.word(2));
                canvas.SetPixel(a.X, a.Y, colorRef(colour));
                break;
            }
            case 0x0324: case 0x0325: {                                                         // POLYGON, POLYLINE
                p.need(1);
                auto pts = points(1, std::size_t(std::max<int>(0, p.word(0))));
                if (r.function == 0x0324) canvas.PolyPolygon({pts}, player.dc.winding); else canvas.Polyline(pts);
                break;
            }
            case 0x0538: {                                                                      // POLYPOLYGON
                p.need(1);
                std::size_t polygons = std::size_t(std::max<int>(0, p.word(0)));
                p.need(1 + polygons);
                std::vector<std::vector<TPoint>> all;
                std::size_t next = 1 + polygons;
                for (std::size_t k = 0; k < polygons; ++k) {
                    std::size_t n = std::size_t(std::max<int>(0, p.word(1 + k)));
                    all.push_back(points(next, n));
                    next += 2 * n;
                }
                canvas.PolyPolygon(all, player.dc.winding);
                break;
            }
            default: break;  // skipped: see the list at the top
        }
    }
    return player.finish();
}

// ---- EMF ------------------------------------------------------------------

namespace {

enum EmfRecord : std::uint32_t {
    EMR_HEADER = 1, EMR_POLYGON = 3, EMR_POLYLINE = 4, EMR_POLYPOLYGON = 8, EMR_SETWINDOWEXTEX = 9,
    EMR_SETWINDOWORGEX = 10, EMR_SETVIEWPORTEXTEX = 11, EMR_SETVIEWPORTORGEX = 12, EMR_EOF = 14,
    EMR_SETPIXELV = 15, EMR_SETMAPMODE = 17, EMR_SETBKMODE = 18, EMR_SETPOLYFILLMODE = 19, EMR_SETBKCOLOR = 25,
    EMR_MOVETOEX = 27, EMR_SAVEDC = 33, EMR_RESTOREDC = 34, EMR_SELECTOBJECT = 37, EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39, EMR_DELETEOBJECT = 40, EMR_ELLIPSE = 42, EMR_RECTANGLE = 43, EMR_LINETO = 54,
    EMR_POLYGON16 = 86, EMR_POLYLINE16 = 87, EMR_POLYPOLYGON16 = 91, EMR_EXTCREATEPEN = 95,
    EMR_ROUNDRECT = 44, EMR_ARC = 45, EMR_CHORD = 46, EMR_PIE = 47, EMR_STRETCHDIBITS = 81,
};

// The stock objects an EMF selects by index with the top bit set.
std::optional<Object> stockObject(std::uint32_t index) {
    switch (index & 0x7FFFFFFF) {
        case 0: return Brush{false, clWhite};
        case 1: return Brush{false, 0xC0C0C0};
        case 2: return Brush{false, 0x808080};
        case 3: return Brush{false, 0x404040};
        case 4: return Brush{false, clBlack};
        case 5: return Brush{true, clWhite};
        case 6: return Pen{false, clWhite};
        case 7: return Pen{false, clBlack};
        case 8: return Pen{true, clBlack};
        default: return std::nullopt;
    }
}

}  // namespace

DecodedImage decodeEmf(std::span<const std::uint8_t> file) {
    ByteReader in(file, "EMF");
    if (in.u32() != EMR_HEADER) in.fail("not an enhanced metafile");
    std::uint32_t headerSize = in.u32();
    if (headerSize < 88 || headerSize > file.size()) in.fail("impossible header size");
    in.skip(16);  // rclBounds
    std::int32_t frame[4] = {in.i32(), in.i32(), in.i32(), in.i32()};
    if (in.u32() != 0x464D4520) in.fail("not an enhanced metafile (no \" EMF\" signature)");
    in.seek(72);
    double deviceX = in.i32(), deviceY = in.i32(), millimetresX = in.i32(), millimetresY = in.i32();
    if (deviceX <= 0 || deviceY <= 0 || millimetresX <= 0 || millimetresY <= 0) in.fail("impossible reference device");

    // The frame is in hundredths of a millimetre.
    double frameWidth = double(frame[2]) - frame[0], frameHeight = double(frame[3]) - frame[1];
    int width = toPixels(frameWidth, 2540), height = toPixels(frameHeight, 2540);
    if (width == 0 || height == 0) in.fail("image has no pixels");
    checkPictureSize("EMF", width, height);

    Player player(width, height, "EMF");
    // Reference device pixels to the picture: the frame fills it.
    double pixelsPerUnitX = deviceX / (millimetresX * 100), pixelsPerUnitY = deviceY / (millimetresY * 100);
    player.deviceScaleX = width / (frameWidth * pixelsPerUnitX);
    player.deviceScaleY = height / (frameHeight * pixelsPerUnitY);
    player.deviceOffsetX = -frame[0] * pixelsPerUnitX * player.deviceScaleX;
    player.deviceOffsetY = -frame[1] * pixelsPerUnitY * player.deviceScaleY;
    std::map<std::uint32_t, Object> objects;
    TCanvas& canvas = player.canvas();

    in.seek(headerSize);
    while (true) {
        if (in.remaining() < 8) in.fail("truncated record");
        std::uint32_t type = in.u32(), size = in.u32();
        if (size < 8 || size % 4 != 0 || size - 8 > in.remaining()) in.fail("impossible record size");
        ByteReader r(in.take(size - 8), "EMF");
        if (type == EMR_EOF) break;
        auto pointAt = [&] { std::int32_t x = r.i32(), y = r.i32(); return player.map(x, y); };
        auto points = [&](bool sixteenBits, std::size_t count) {
            std::size_t each = sixteenBits ? 4 : 8;
            if (count > r.remaining() / each) r.fail("record too short");
            std::vector<TPoint> pts;
            for (std::size_t k = 0; k < count; ++k) {
                double x = sixteenBits ? r.i16() : r.i32();
                double y = sixteenBits ? r.i16() : r.i32();
                pts.push_back(player.map(x, y));
            }
            return pts;
        };
        // EMF stores boxes with their right and bottom edges inside.
        // Rectangles are played with those edges outside again, as drawn;
        // ellipses are played as stored, one pixel smaller, as classic GDI
        // plays them back.
        auto storedBox = [&] {
            TPoint a = pointAt(), b = pointAt();
            return std::pair(a, b);
        };
        switch (type) {
            case EMR_SETMAPMODE: player.dc.mapMode = r.i32(); player.mappingChanged(); break;
            case EMR_SETWINDOWORGEX: player.dc.windowOrgX = r.i32(); player.dc.windowOrgY = r.i32(); break;
            case EMR_SETWINDOWEXTEX:
                player.dc.windowExtX = r.i32();
                player.dc.windowExtY = r.i32();
                player.mappingChanged();
                break;
            case EMR_SETVIEWPORTORGEX: player.dc.viewportOrgX = r.i32(); player.dc.viewportOrgY = r.i32(); break;
            case EMR_SETVIEWPORTEXTEX:
                player.dc.viewportExtX = r.i32();
                player.dc.viewportExtY = r.i32();
                player.mappingChanged();
                break;
            case EMR_SAVEDC: player.save(); break;
            case EMR_RESTOREDC: player.restore(r.i32()); break;
            case EMR_SETPOLYFILLMODE: player.dc.winding = r.u32() == 2; break;
            case EMR_SETBKMODE: player.dc.opaqueBackground = r.u32() == 2; break;
            case EMR_SETBKCOLOR: player.dc.backgroundColor = colorRef(r.u32()); break;
            case EMR_CREATEPEN: {
                std::uint32_t index = r.u32(), style = r.u32();
                std::int32_t width = r.i32();
                r.skip(4);
                objects[index] = Pen{(style & 0xF) == 5, colorRef(r.u32()), width};
                break;
            }
            case EMR_EXTCREATEPEN: {
                std::uint32_t index = r.u32();
                r.skip(16);  // offsets and sizes of a pattern bitmap
                std::uint32_t style = r.u32();
                std::int32_t width = r.i32();
                r.skip(4);  // brush style
                // A geometric pen's width is in logical units; a cosmetic one is a pixel.
                objects[index] = Pen{(style & 0xF) == 5, colorRef(r.u32()), (style & 0x10000) ? width : 0};
                break;
            }
            case EMR_CREATEBRUSHINDIRECT: {
                std::uint32_t index = r.u32(), style = r.u32();
                objects[index] = Brush{style == 1, colorRef(r.u32())};
                break;
            }
            case EMR_SELECTOBJECT: {
                std::uint32_t index = r.u32();
                if (index & 0x80000000) {
                    if (auto o = stockObject(index)) player.select(*o);
                } else if (auto it = objects.find(index); it != objects.end()) {
                    player.select(it->second);
                }
                break;
            }
            case EMR_DELETEOBJECT: objects.erase(r.u32()); break;
            case EMR_MOVETOEX: { TPoint a = pointAt(); canvas.MoveTo(a.X, a.Y); break; }
            case EMR_LINETO: { TPoint a = pointAt(); canvas.LineTo(a.X, a.Y); break; }
            case EMR_SETPIXELV: { TPoint a = pointAt(); canvas.SetPixel(a.X, a.Y, colorRef(r.u32())); break; }
            case EMR_RECTANGLE: { auto [a, b] = storedBox(); canvas.Rectangle(a.X, a.Y, b.X + 1, b.Y + 1); break; }
            case EMR_ELLIPSE: { auto [a, b] = storedBox(); canvas.Ellipse(a.X, a.Y, b.X, b.Y); break; }
            case EMR_ROUNDRECT: {
                auto [a, b] = storedBox();
                std::int32_t cw = r.i32(), ch = r.i32();
                TPoint corner = player.map(cw, ch), origin = player.map(0, 0);
                canvas.RoundRect(a.X, a.Y, b.X + 1, b.Y + 1, corner.X - origin.X, corner.Y - origin.Y);
                break;
            }
            case EMR_ARC: case EMR_CHORD: case EMR_PIE: {
                auto [a, b] = storedBox();
                TPoint start = pointAt(), end = pointAt();
                auto draw = type == EMR_ARC ? &TCanvas::Arc : type == EMR_CHORD ? &TCanvas::Chord : &TCanvas::Pie;
                (canvas.*draw)(a.X, a.Y, b.X, b.Y, start.X, start.Y, end.X, end.Y);
                break;
            }
            case EMR_STRETCHDIBITS: {
                r.skip(16);  // bounds
                std::int32_t dx = r.i32(), dy = r.i32(), sx = r.i32(), sy = r.i32(), sw = r.i32(), sh = r.i32();
                std::uint32_t offBmi = r.u32(), cbBmi = r.u32(), offBits = r.u32(), cbBits = r.u32(), usage = r.u32(),
                              rop = r.u32();
                std::int32_t dw = r.i32(), dh = r.i32();
                if (rop != SRCCOPY || usage != 0 || cbBmi == 0) break;
                // The offsets count from the record's start, 8 bytes before its parameters.
                std::size_t recordSize = std::size_t(size);
                if (offBmi < 8 || offBits < 8 || cbBmi > recordSize || cbBits > recordSize || offBmi > recordSize - cbBmi ||
                    offBits > recordSize - cbBits)
                    r.fail("bitmap outside its record");
                auto params = r.whole();
                std::vector<std::uint8_t> dib(params.begin() + (offBmi - 8), params.begin() + (offBmi - 8 + cbBmi));
                dib.insert(dib.end(), params.begin() + (offBits - 8), params.begin() + (offBits - 8 + cbBits));
                player.drawDib(dib, {.pixelOffset = cbBmi}, dx, dy, dw, dh, sx, sy, sw, sh);
                break;
            }
            case EMR_POLYGON: case EMR_POLYLINE: case EMR_POLYGON16: case EMR_POLYLINE16: {
                r.skip(16);  // bounds
                bool sixteen = type == EMR_POLYGON16 || type == EMR_POLYLINE16;
                auto pts = points(sixteen, r.u32());
                if (type == EMR_POLYGON || type == EMR_POLYGON16) canvas.PolyPolygon({pts}, player.dc.winding);
                else canvas.Polyline(pts);
                break;
            }
            case EMR_POLYPOLYGON: case EMR_POLYPOLYGON16: {
                r.skip(16);
                std::uint32_t polygons = r.u32();
                r.u32();  // total points
                if (polygons > r.remaining() / 4) r.fail("record too short");
                std::vector<std::uint32_t> counts(polygons);
                for (auto& n : counts) n = r.u32();
                std::vector<std::vector<TPoint>> all;
                for (std::uint32_t n : counts) all.push_back(points(type == EMR_POLYPOLYGON16, n));
                canvas.PolyPolygon(all, player.dc.winding);
                break;
            }
            default: break;  // skipped: see the list at the top
        }
    }
    return player.finish();
}
