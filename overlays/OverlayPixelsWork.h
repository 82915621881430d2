#pragma once

// What the aids that paint pixels share, inside the overlays library: the
// part of a view a drawing reaches, sized pixels over it, premultiplied
// colour arithmetic, and the placing of triangles for the scan converter.

#include "ElementOverlays.h"
#include "PolygonScan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace overlay_work {

// Each channel of a premultiplied pixel times k / 255, rounded, two
// channels at a time.
inline std::uint32_t scaled(std::uint32_t pixel, std::uint32_t k) {
    std::uint32_t redBlue = (pixel & 0x00FF00FFu) * k + 0x00800080u;
    redBlue = ((redBlue + ((redBlue >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t alphaGreen = ((pixel >> 8) & 0x00FF00FFu) * k + 0x00800080u;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return redBlue | alphaGreen;
}

// `source` over `under`, both premultiplied.
inline std::uint32_t over(std::uint32_t source, std::uint32_t under) {
    return under == 0 ? source : source + scaled(under, 255 - (source >> 24));
}

inline std::uint32_t premultiplied(double alpha, double r, double g, double b) {
    auto channel = [alpha](double c) { return std::uint32_t(std::lround(c * alpha)); };
    return std::uint32_t(std::lround(255 * alpha)) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
}

// The part of the view a set of points reaches, widened by `margin`, in
// whole pixels: left, top, right, bottom, the last two just past it.
using ::PixelRegion;
struct Extent {
    double minX = std::numeric_limits<double>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
    void add(ViewPoint p) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    PixelRegion inView(double margin, int width, int height) const {
        if (!(minX <= maxX)) return {};
        auto clamped = [](double v, int limit) { return int(std::clamp(v, 0.0, double(limit))); };
        return {clamped(std::floor(minX - margin), width), clamped(std::floor(minY - margin), height),
                clamped(std::ceil(maxX + margin), width), clamped(std::ceil(maxY + margin), height)};
    }
};
inline PixelRegion unionOf(PixelRegion a, PixelRegion b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Pixels over the region, their memory used again, left as they were.
inline void sizeTo(PixelRegion region, OverlayPixels& pixels) {
    if (region.empty()) region = {};
    pixels.left = region.left, pixels.top = region.top;
    pixels.width = region.right - region.left, pixels.height = region.bottom - region.top;
    pixels.pixels.resize(std::size_t(pixels.width) * std::size_t(pixels.height));
}

// Transparent pixels over the region, their memory used again.
inline void clearTo(PixelRegion region, OverlayPixels& pixels) {
    sizeTo(region, pixels);
    std::fill(pixels.pixels.begin(), pixels.pixels.end(), 0);
}

// Triangles are placed to a 256th of a pixel: far finer than the eye sees,
// and coarse enough for the scan converter's exact integer arithmetic.
constexpr long long Subpixels = 256;
constexpr double FarOff = 1e7;  // pixels: well off any view, still exact in the scan's integers

// A mesh point for the scan converter, which fills the pixels ceil(a) <= x <
// ceil(b) of the line through row y: half a pixel up and left, that is the
// pixels whose centres lie in the triangle. A centre on an edge shared by
// two triangles goes to exactly one of them.
inline ScanVertex scanVertexOf(double x, double y) {
    auto toScan = [](double c) { return (long long)std::llround(std::clamp(c - 0.5, -FarOff, FarOff) * Subpixels); };
    return {toScan(x), toScan(y)};
}

// Calls fill(p00, p10, p11) and fill(p00, p11, p01), the two triangles of
// each cell, for a mesh of cells x cells cells over the natural square whose
// (cells + 1)^2 vertices are stored row by row.
template <typename Vertex, typename Fill>
void forEachMeshTriangle(const Vertex* vertices, int cells, Fill fill) {
    const int side = cells + 1;
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            const Vertex& p00 = vertices[j * side + i];
            const Vertex& p10 = vertices[j * side + i + 1];
            const Vertex& p01 = vertices[(j + 1) * side + i];
            const Vertex& p11 = vertices[(j + 1) * side + i + 1];
            fill(p00, p10, p11);
            fill(p00, p11, p01);
        }
    }
}

// Runs the tasks of `first`, then those of `then`, on this thread and the
// helper, each task taken by whichever thread is free; `then` starts once
// every task of `first` is done. A task's failure is raised once both are.
void shareOut(const std::vector<std::function<void()>>& first, const std::vector<std::function<void()>>& then,
              HelperThread& helper);

// A second thread costs more than a small picture takes.
constexpr std::size_t WorthASecondThread = 1 << 16;

}  // namespace overlay_work
