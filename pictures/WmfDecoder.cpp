#include "WmfDecoder.h"

#include "ByteReader.h"
#include "MetafilePlayer.h"
#include "MetafileRecords.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>

// Records played:
//   mapping    SetMapMode, SetWindowOrg/Ext, SetViewportOrg/Ext
//   state      SaveDC, RestoreDC, SetPolyFillMode
//   objects    CreatePenIndirect, CreateBrushIndirect, SelectObject, DeleteObject
//   drawing    MoveTo, LineTo, Rectangle, RoundRect, Ellipse, Arc, Chord, Pie, Polygon,
//              Polyline, PolyPolygon, SetPixel
//   bitmaps    StretchDIB, DIBStretchBlt, DIBBitBlt, with the plain copy raster
//              operation and RGB colours
// SetBkColor and SetBkMode are read and change nothing drawn, as only text,
// hatches and dashed pens would show them. Every other record is skipped:
// text and fonts, regions and clipping, palettes, other raster operations,
// bitmaps by palette index. Hatched and pattern brushes fill solid in their
// colour, and dashed pens draw solid.

using namespace metafile;

namespace {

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
    // Two parameters read as one 32-bit value, the low word first.
    std::uint32_t dword(std::size_t k) const {
        return std::uint16_t(word(k)) | std::uint32_t(std::uint16_t(word(k + 1))) << 16;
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

struct WmfHeader {
    std::optional<std::array<std::int16_t, 4>> bounds;  // from a placeable header: left, top, right, bottom
    double unitsPerInch = 96;
    std::uint16_t objectCount = 0;
    std::size_t recordsStart = 0;
};

// The placeable header, when there is one, then the metafile header.
WmfHeader readHeader(ByteReader& in) {
    WmfHeader h;
    const auto file = in.whole();
    if (file.size() >= 4 && (file[0] | file[1] << 8 | file[2] << 16 | std::uint32_t(file[3]) << 24) == META_PLACEABLE_KEY) {
        in.skip(6);  // key, handle
        h.bounds = {in.i16(), in.i16(), in.i16(), in.i16()};
        h.unitsPerInch = in.u16();
        in.skip(6);  // reserved, checksum
        if (h.unitsPerInch == 0) in.fail("placeable header with no units per inch");
    }
    std::size_t headerStart = in.position();
    std::uint16_t type = in.u16(), headerWords = in.u16();
    if ((type != 1 && type != 2) || headerWords != 9) in.fail("not a metafile");
    in.skip(2 + 4);  // version, size
    h.objectCount = in.u16();
    in.skip(4 + 2);
    h.recordsStart = headerStart + 18;
    return h;
}

struct Record {
    std::uint16_t function;
    std::span<const std::uint8_t> params;
};

// Every record up to the end-of-file record, checked before anything is
// drawn, and the first window origin and extent they set.
struct RecordList {
    std::vector<Record> records;
    std::optional<std::pair<double, double>> windowExt, windowOrg;
};
RecordList readRecords(ByteReader& in, std::size_t recordsStart) {
    RecordList list;
    in.seek(recordsStart);
    while (true) {
        if (in.remaining() < 6) in.fail("truncated record");
        std::uint32_t words = in.u32();
        std::uint16_t function = in.u16();
        if (words < 3 || (words - 3) * 2ULL > in.remaining()) in.fail("impossible record size");
        auto params = in.take((words - 3) * 2);
        if (function == META_EOF) break;
        list.records.push_back({function, params});
        WmfParams p(params, function);
        if (function == META_SETWINDOWEXT && p.count() >= 2 && !list.windowExt) list.windowExt = {p.arg(0, 2), p.arg(1, 2)};
        if (function == META_SETWINDOWORG && p.count() >= 2 && !list.windowOrg) list.windowOrg = {p.arg(0, 2), p.arg(1, 2)};
    }
    return list;
}

// The logical box the picture shows.
struct Frame {
    double left, top, extentX, extentY;
};
Frame pictureFrame(const ByteReader& in, const WmfHeader& header, const RecordList& list) {
    if (header.bounds) {
        const auto& b = *header.bounds;
        return {double(b[0]), double(b[1]), double(b[2]) - b[0], double(b[3]) - b[1]};
    }
    // Without a placeable header only the window says how large the picture
    // is; its units are taken as pixels.
    if (!list.windowExt) in.fail("no picture size (no placeable header and no window extent)");
    return {list.windowOrg ? list.windowOrg->first : 0, list.windowOrg ? list.windowOrg->second : 0, list.windowExt->first,
            list.windowExt->second};
}

// The records that set the player's mapping, its state and its objects;
// false for any other.
bool playStateRecord(MetafilePlayer& player, std::vector<Object>& objects, const Record& record, WmfParams& p) {
    auto create = [&](Object o) {  // into the lowest free slot
        for (Object& slot : objects)
            if (std::holds_alternative<std::monostate>(slot)) {
                slot = o;
                return;
            }
    };
    switch (record.function) {
        case META_SETMAPMODE: p.need(1); player.setMapMode(p.word(0)); break;
        case META_SETWINDOWORG: p.need(2); player.setWindowOrg(p.arg(0, 2), p.arg(1, 2)); break;
        case META_SETWINDOWEXT: p.need(2); player.setWindowExt(p.arg(0, 2), p.arg(1, 2)); break;
        case META_SETVIEWPORTORG: p.need(2); player.setViewportOrg(p.arg(0, 2), p.arg(1, 2)); break;
        case META_SETVIEWPORTEXT: p.need(2); player.setViewportExt(p.arg(0, 2), p.arg(1, 2)); break;
        case META_SAVEDC: player.save(); break;
        case META_RESTOREDC: p.need(1); player.restore(p.word(0)); break;
        case META_SETPOLYFILLMODE: p.need(1); player.dc.winding = p.word(0) == 2; break;
        // Read for their size only: nothing the player draws shows the background.
        case META_SETBKCOLOR: p.need(2); break;
        case META_SETBKMODE: p.need(1); break;
        case META_CREATEPENINDIRECT: {
            p.need(5);
            std::uint32_t color = p.dword(3);
            create(Pen{(p.word(0) & 0xF) == 5, colorRef(color), p.word(1)});
            break;
        }
        case META_CREATEBRUSHINDIRECT: {
            p.need(3);
            std::uint32_t color = p.dword(1);
            create(Brush{p.word(0) == 1, colorRef(color)});
            break;
        }
        case META_SELECTOBJECT:
            p.need(1);
            if (std::size_t(std::uint16_t(p.word(0))) < objects.size()) player.select(objects[std::uint16_t(p.word(0))]);
            break;
        case META_DELETEOBJECT:
            p.need(1);
            if (std::size_t(std::uint16_t(p.word(0))) < objects.size()) objects[std::uint16_t(p.word(0))] = {};
            break;
        default: return false;
    }
    return true;
}

// The blits of a device-independent bitmap, copied as it is only.
void playBlit(MetafilePlayer& player, const Record& record, WmfParams& p) {
    p.need(2);
    std::uint32_t rop = p.dword(0);
    if (rop != SRCCOPY) return;
    std::size_t first = 2;
    if (record.function == META_STRETCHDIB) {
        p.need(3);
        if (p.word(2) != 0) return;  // colours by palette index
        first = 3;
    }
    bool stretched = record.function != META_DIBBITBLT;
    std::size_t fields = stretched ? 8 : 6;
    if (record.params.size() <= 2 * (first + fields)) return;  // no bitmap: a pattern fill, skipped
    auto f = [&](std::size_t k) { return int(p.word(first + k)); };
    int sh = stretched ? f(0) : f(2), sw = stretched ? f(1) : f(3), sy = stretched ? f(2) : f(0), sx = stretched ? f(3) : f(1);
    int dh = stretched ? f(4) : sh, dw = stretched ? f(5) : sw, dy = stretched ? f(6) : f(4), dx = stretched ? f(7) : f(5);
    auto dib = record.params.subspan(2 * (first + fields));
    player.drawDib(dib, {}, dx, dy, dw, dh, sx, sy, sw, sh);
}

void playDrawingRecord(MetafilePlayer& player, const Record& record, WmfParams& p) {
    TCanvas& canvas = player.canvas();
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
    switch (record.function) {
        case META_MOVETO: { p.need(2); TPoint a = point(); canvas.MoveTo(a.X, a.Y); break; }
        case META_LINETO: { p.need(2); TPoint a = point(); canvas.LineTo(a.X, a.Y); break; }
        case META_RECTANGLE: { p.need(4); auto [a, b] = box(4); canvas.Rectangle(a.X, a.Y, b.X, b.Y); break; }
        case META_ELLIPSE: { p.need(4); auto [a, b] = box(4); canvas.Ellipse(a.X, a.Y, b.X, b.Y); break; }
        case META_ROUNDRECT: {
            p.need(6);
            auto [a, b] = box(6);
            TPoint corner = player.map(p.arg(4, 6), p.arg(5, 6)), origin = player.map(0, 0);
            canvas.RoundRect(a.X, a.Y, b.X, b.Y, corner.X - origin.X, corner.Y - origin.Y);
            break;
        }
        case META_ARC: case META_CHORD: case META_PIE: {
            p.need(8);
            auto [a, b] = box(8);
            TPoint start = player.map(p.arg(4, 8), p.arg(5, 8)), end = player.map(p.arg(6, 8), p.arg(7, 8));
            auto draw = record.function == META_ARC ? &TCanvas::Arc : record.function == META_CHORD ? &TCanvas::Chord : &TCanvas::Pie;
            (canvas.*draw)(a.X, a.Y, b.X, b.Y, start.X, start.Y, end.X, end.Y);
            break;
        }
        case META_STRETCHDIB: case META_DIBSTRETCHBLT: case META_DIBBITBLT: playBlit(player, record, p); break;
        case META_SETPIXEL: { p.need(4); TPoint a = player.map(p.word(3), p.word(2)); canvas.SetPixel(a.X, a.Y, colorRef(p.dword(0))); break; }
        case META_POLYGON: case META_POLYLINE: {
            p.need(1);
            auto pts = points(1, std::size_t(std::max<int>(0, p.word(0))));
            if (record.function == META_POLYGON) canvas.PolyPolygon({pts}, player.dc.winding); else canvas.Polyline(pts);
            break;
        }
        case META_POLYPOLYGON: {
            // The polygons' point counts first, then all their points.
            p.need(1);
            std::size_t polygons = std::size_t(std::max<int>(0, p.word(0)));
            p.need(1 + polygons);
            std::vector<std::vector<TPoint>> all;
            for (std::size_t k = 0, next = 1 + polygons; k < polygons; next += 2 * all.back().size(), ++k)
                all.push_back(points(next, std::size_t(std::max<int>(0, p.word(1 + k)))));
            canvas.PolyPolygon(all, player.dc.winding);
            break;
        }
        default: break;  // skipped: see the list at the top
    }
}

void playRecord(MetafilePlayer& player, std::vector<Object>& objects, const Record& record) {
    WmfParams p(record.params, record.function);
    if (!playStateRecord(player, objects, record, p)) playDrawingRecord(player, record, p);
}

}  // namespace

DecodedImage decodeWmf(std::span<const std::uint8_t> file, int longerSide) {
    ByteReader in(file, "WMF");
    const WmfHeader header = readHeader(in);
    const RecordList list = readRecords(in, header.recordsStart);
    const Frame frame = pictureFrame(in, header, list);
    int width = toPixels(frame.extentX, header.unitsPerInch), height = toPixels(frame.extentY, header.unitsPerInch);
    if (width == 0 || height == 0) in.fail("image has no pixels");
    if (longerSide > 0) {
        const PictureSize size = withLongerSide(width, height, longerSide);
        width = int(size.width), height = int(size.height);
    }
    checkPictureSize("WMF", width, height);

    MetafilePlayer player(width, height, "WMF");
    player.dc.mapMode = MM_ANISOTROPIC;
    player.dc.windowOrgX = frame.left;
    player.dc.windowOrgY = frame.top;
    player.dc.windowExtX = frame.extentX;
    player.dc.windowExtY = frame.extentY;
    player.dc.viewportExtX = width;
    player.dc.viewportExtY = height;
    std::vector<Object> objects(header.objectCount);
    for (const Record& record : list.records) playRecord(player, objects, record);
    return player.finish();
}
