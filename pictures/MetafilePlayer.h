#pragma once

// What the two metafile formats share: a device context with its mapping
// modes and saved states, pens and brushes, and the bitmap the records are
// played onto. WmfDecoder and EmfDecoder read their records and call it.

#include "Bitmap.h"
#include "BmpDecoder.h"
#include "DecodedImage.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace metafile {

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

// The state that records set and SaveDC keeps. Background colour and mode
// are not kept: only text, hatches and dashed pens would show them, and the
// player draws none of those.
struct DeviceContext {
    int mapMode = MM_TEXT;
    double windowOrgX = 0, windowOrgY = 0, windowExtX = 1, windowExtY = 1;
    double viewportOrgX = 0, viewportOrgY = 0, viewportExtX = 1, viewportExtY = 1;
    Pen pen;
    Brush brush;
    bool winding = false;
};

// A COLORREF's colour, without its flags byte.
inline TColor colorRef(std::uint32_t v) { return v & 0xFFFFFF; }

// The picture's size in pixels from a size in units per inch.
int toPixels(double extent, double unitsPerInch);

class MetafilePlayer {
public:
    // A picture of width x height pixels (of which at most the shown part is
    // played); errors name `format`.
    MetafilePlayer(int width, int height, const std::string& format);

    DeviceContext dc;
    // From the device the metafile was recorded for to the picture.
    double deviceScaleX = 1, deviceScaleY = 1, deviceOffsetX = 0, deviceOffsetY = 0;

    // A logical point to the picture's pixel.
    TPoint map(double x, double y) const;

    // The mapping records. A change of mode or extent can change how wide
    // the pen draws.
    void setMapMode(int mode) {
        dc.mapMode = mode;
        apply();
    }
    void setWindowOrg(double x, double y) {
        dc.windowOrgX = x;
        dc.windowOrgY = y;
    }
    void setWindowExt(double x, double y) {
        dc.windowExtX = x;
        dc.windowExtY = y;
        apply();
    }
    void setViewportOrg(double x, double y) {
        dc.viewportOrgX = x;
        dc.viewportOrgY = y;
    }
    void setViewportExt(double x, double y) {
        dc.viewportExtX = x;
        dc.viewportExtY = y;
        apply();
    }

    void save() { saved_.push_back(dc); }
    // A negative argument counts back from the newest saved state, a
    // positive one counts from the oldest; the states after it are dropped.
    void restore(int which);
    void select(const Object& o);

    // A DIB's (sx, sy, sw, sh) part, its y counted from the bottom for
    // bottom-up DIBs, stretched into the logical box (x, y, w, h).
    void drawDib(std::span<const std::uint8_t> dib, DibLayout layout, double x, double y, double w, double h, int sx, int sy,
                 int sw, int sh);

    TCanvas& canvas() { return bitmap_.Canvas; }

    // The picture played: what no record touched is transparent.
    DecodedImage finish();

private:
    // The device context's pen and brush onto the canvas.
    void apply();
    // How many picture pixels one logical unit is across.
    double horizontalScale() const;
    // Window to viewport: by the extents, or by the mode's fixed units at 96
    // pixels per inch, with y growing upwards.
    void fixedScale(double& sx, double& sy) const;

    TBitmap bitmap_;
    std::string format_;
    std::vector<DeviceContext> saved_;
};

}  // namespace metafile
