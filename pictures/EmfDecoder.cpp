#include "EmfDecoder.h"

#include "ByteReader.h"
#include "MetafilePlayer.h"
#include "MetafileRecords.h"

#include <map>
#include <optional>
#include <vector>

// Records played:
//   mapping    SetMapMode, SetWindowOrgEx/ExtEx, SetViewportOrgEx/ExtEx
//   state      SaveDC, RestoreDC, SetPolyFillMode
//   objects    CreatePen, ExtCreatePen, CreateBrushIndirect, SelectObject (also the
//              stock objects), DeleteObject
//   drawing    MoveToEx, LineTo, Rectangle, RoundRect, Ellipse, Arc, Chord, Pie,
//              Polygon, Polyline, PolyPolygon and their 16-bit forms, SetPixelV
//   bitmaps    StretchDIBits, with the plain copy raster operation and RGB colours
// SetBkColor and SetBkMode are read and change nothing drawn, as only text,
// hatches and dashed pens would show them. Every other record is skipped:
// text and fonts, regions and clipping, palettes, other raster operations,
// bitmaps by palette index, BitBlt and StretchBlt with a transform, Bezier
// curves, paths, and world transforms. Hatched and pattern brushes fill
// solid in their colour, and dashed pens draw solid.

using namespace metafile;

namespace {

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

struct EmfHeader {
    std::uint32_t size = 0;
    std::int32_t frame[4] = {};  // left, top, right, bottom in hundredths of a millimetre
    double deviceX = 0, deviceY = 0, millimetresX = 0, millimetresY = 0;  // the reference device
};

EmfHeader readHeader(ByteReader& in) {
    EmfHeader h;
    if (in.u32() != EMR_HEADER) in.fail("not an enhanced metafile");
    h.size = in.u32();
    if (h.size < 88 || h.size > in.size()) in.fail("impossible header size");
    in.skip(16);  // rclBounds
    for (std::int32_t& edge : h.frame) edge = in.i32();
    if (in.u32() != ENHMETA_SIGNATURE) in.fail("not an enhanced metafile (no \" EMF\" signature)");
    in.seek(72);
    h.deviceX = in.i32();
    h.deviceY = in.i32();
    h.millimetresX = in.i32();
    h.millimetresY = in.i32();
    if (h.deviceX <= 0 || h.deviceY <= 0 || h.millimetresX <= 0 || h.millimetresY <= 0) in.fail("impossible reference device");
    return h;
}

void playRecord(MetafilePlayer& player, std::map<std::uint32_t, Object>& objects, std::uint32_t type, std::uint32_t size,
                ByteReader& r) {
    TCanvas& canvas = player.canvas();
    auto pair = [&] {  // x, then y
        std::int32_t x = r.i32(), y = r.i32();
        return std::pair(x, y);
    };
    auto pointAt = [&] {
        auto [x, y] = pair();
        return player.map(x, y);
    };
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
        case EMR_SETMAPMODE: player.setMapMode(r.i32()); break;
        case EMR_SETWINDOWORGEX: { auto [x, y] = pair(); player.setWindowOrg(x, y); break; }
        case EMR_SETWINDOWEXTEX: { auto [x, y] = pair(); player.setWindowExt(x, y); break; }
        case EMR_SETVIEWPORTORGEX: { auto [x, y] = pair(); player.setViewportOrg(x, y); break; }
        case EMR_SETVIEWPORTEXTEX: { auto [x, y] = pair(); player.setViewportExt(x, y); break; }
        case EMR_SAVEDC: player.save(); break;
        case EMR_RESTOREDC: player.restore(r.i32()); break;
        case EMR_SETPOLYFILLMODE: player.dc.winding = r.u32() == 2; break;
        // Read for their size only: nothing the player draws shows the background.
        case EMR_SETBKMODE: r.u32(); break;
        case EMR_SETBKCOLOR: r.u32(); break;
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

}  // namespace

DecodedImage decodeEmf(std::span<const std::uint8_t> file, int longerSide) {
    ByteReader in(file, "EMF");
    const EmfHeader header = readHeader(in);
    const std::int32_t* frame = header.frame;
    // The frame is in hundredths of a millimetre.
    double frameWidth = double(frame[2]) - frame[0], frameHeight = double(frame[3]) - frame[1];
    int width = toPixels(frameWidth, 2540), height = toPixels(frameHeight, 2540);
    if (width == 0 || height == 0) in.fail("image has no pixels");
    if (longerSide > 0) {
        const PictureSize size = withLongerSide(width, height, longerSide);
        width = int(size.width), height = int(size.height);
    }
    checkPictureSize("EMF", width, height);

    MetafilePlayer player(width, height, "EMF");
    // Reference device pixels to the picture: the frame fills it.
    double pixelsPerUnitX = header.deviceX / (header.millimetresX * 100), pixelsPerUnitY = header.deviceY / (header.millimetresY * 100);
    player.deviceScaleX = width / (frameWidth * pixelsPerUnitX);
    player.deviceScaleY = height / (frameHeight * pixelsPerUnitY);
    player.deviceOffsetX = -frame[0] * pixelsPerUnitX * player.deviceScaleX;
    player.deviceOffsetY = -frame[1] * pixelsPerUnitY * player.deviceScaleY;
    std::map<std::uint32_t, Object> objects;

    in.seek(header.size);
    while (true) {
        if (in.remaining() < 8) in.fail("truncated record");
        std::uint32_t type = in.u32(), size = in.u32();
        if (size < 8 || size % 4 != 0 || size - 8 > in.remaining()) in.fail("impossible record size");
        ByteReader r(in.take(size - 8), "EMF");
        if (type == EMR_EOF) break;
        playRecord(player, objects, type, size, r);
    }
    return player.finish();
}
