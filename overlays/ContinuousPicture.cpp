/*
 * Paints an element with the reference view's colours by going backwards from each element pixel
 * to its source. The natural square is carried forward by the element's map as a triangle mesh,
 * each triangle hands its pixels an interpolated (xi, eta), and Newton steps refine that guess. A
 * layout then turns (xi, eta) into a point of the reference view, which is sampled bilinearly. The
 * mesh variant repeats this for each element into one field, and the class keeps the last
 * single-element result.
 */
#include "ContinuousPicture.h"

#include "Color.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The natural square is meshed this finely to find where each pixel's
// preimage starts; two Newton steps from there make it exact.
constexpr int Cells = 32;
constexpr int NewtonSteps = 2;
constexpr double ReferenceHalf = 100;  // the reference square's half side, device pixels

struct MeshPoint {
    double x, y;      // centred
    double xi, eta;
};

// Pixels whose centred point lies in the triangle or on its edges: an edge
// two triangles share is covered by both, so no pixel falls between them.
template <typename Visit>
void forEachPixelIn(const MeshPoint& a, const MeshPoint& b, const MeshPoint& c, int width, int height, Visit visit) {
    const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // Written as a negated comparison so that a NaN area is turned away along with a degenerate
    // triangle, before the weights divide by it.
    if (!(std::fabs(area) > 1e-12)) return;
    const double slack = 1e-9 * std::fabs(area);
    // Pixel px has centred x = px - width / 2, so the bounds invert that: with width 5 and a
    // smallest x of -1.2, ceil(1.3) starts at column 2, whose x is -0.5.
    const int left = std::max(0, int(std::ceil(std::min({a.x, b.x, c.x}) + width / 2.0)));
    const int right = std::min(width - 1, int(std::floor(std::max({a.x, b.x, c.x}) + width / 2.0)));
    // Rows run down while y runs up, so the largest y gives the top row.
    const int top = std::max(0, int(std::ceil(height / 2.0 - std::max({a.y, b.y, c.y}))));
    const int bottom = std::min(height - 1, int(std::floor(height / 2.0 - std::min({a.y, b.y, c.y}))));
    for (int py = top; py <= bottom; ++py) {
        const double y = height / 2.0 - py;
        for (int px = left; px <= right; ++px) {
            const double x = px - width / 2.0;
            // Barycentric weights of b and c, by the same signed areas.
            const double wb = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / area;
            const double wc = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / area;
            const double wa = 1 - wb - wc;
            if (wa < -slack || wb < -slack || wc < -slack) continue;
            visit(px, py, x, y, wa * a.xi + wb * b.xi + wc * c.xi, wa * a.eta + wb * b.eta + wc * c.eta);
        }
    }
}

// The reference view's colour at continuous pixel (u, v), bilinear between
// its four pixels, as an opaque premultiplied 0xAARRGGBB.
std::uint32_t bilinear(const PixelBuffer& reference, double u, double v) {
    const int w = reference.width(), h = reference.height();
    const double i0 = std::floor(u), j0 = std::floor(v);
    const double fx = u - i0, fy = v - j0;
    auto at = [&](double i, double j) {
        // Clamping repeats the border pixels outside the bitmap: at u = -0.25 both columns, -1 and
        // 0, read column 0. The bitmap must hold at least one pixel, or the clamp's bounds cross.
        return reference.pixel(std::clamp(int(i), 0, w - 1), std::clamp(int(j), 0, h - 1));
    };
    const std::array<TColor, 4> c{at(i0, j0), at(i0 + 1, j0), at(i0, j0 + 1), at(i0 + 1, j0 + 1)};
    // In the order of c, and summing to 1: fx = 0.25, fy = 0.5 gives 0.375, 0.125, 0.375, 0.125.
    const std::array<double, 4> weight{(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    auto channel = [&](std::uint8_t (*of)(TColor)) {
        double sum = 0;
        for (std::size_t k = 0; k < 4; ++k) sum += weight[k] * of(c[k]);
        return std::uint32_t(std::clamp(std::lround(sum), 0L, 255L));
    };
    // With full alpha the premultiplied channels equal the plain ones. A painted pixel is also
    // never 0, which lets the mesh painter read 0 as unpainted.
    return 0xFF000000u | channel(redOf) << 16 | channel(greenOf) << 8 | channel(blueOf);
}

}  // namespace

void paintContinuousPicture(const Element& element, const PixelBuffer& reference, int width, int height, OverlayPixels& into) {
    paintContinuousPicture(
        element, [](double xi, double eta) { return MappedPoint{ReferenceHalf * xi, ReferenceHalf * eta}; }, reference, width, height, into);
}

void paintContinuousMeshPicture(std::span<const Element> elements, const std::vector<LayoutMap>& layouts, const PixelBuffer& reference,
                                int width, int height, OverlayPixels& into) {
    into = {0, 0, width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), 0)};
    OverlayPixels one;
    // Stops at the shorter of the two lists. Where elements overlap, the later one replaces the
    // earlier.
    for (std::size_t e = 0; e < elements.size() && e < layouts.size(); ++e) {
        paintContinuousPicture(elements[e], layouts[e], reference, width, height, one);
        for (int y = 0; y < one.height; ++y)
            for (int x = 0; x < one.width; ++x)
                if (const std::uint32_t p = one.pixels[std::size_t(y) * std::size_t(one.width) + std::size_t(x)])
                    into.pixels[std::size_t(y + one.top) * std::size_t(width) + std::size_t(x + one.left)] = p;
    }
}

void paintContinuousPicture(const Element& element, const LayoutMap& layout, const PixelBuffer& reference, int width, int height,
                            OverlayPixels& into) {
    std::vector<MeshPoint> mesh;
    // Starts inverted, so that the first mesh point sets all four bounds.
    int left = width, top = height, right = -1, bottom = -1;
    for (int j = 0; j <= Cells; ++j)
        for (int i = 0; i <= Cells; ++i) {
            const double xi = -1 + 2.0 * i / Cells, eta = -1 + 2.0 * j / Cells;
            const MappedPoint p = element.map(xi, eta);
            mesh.push_back({p.x, p.y, xi, eta});
            left = std::min(left, int(std::floor(p.x + width / 2.0))), right = std::max(right, int(std::ceil(p.x + width / 2.0)));
            top = std::min(top, int(std::floor(height / 2.0 - p.y))), bottom = std::max(bottom, int(std::ceil(height / 2.0 - p.y)));
        }
    // Adding 1 turns the last column into an exclusive end. Every visited pixel lies within some
    // triangle's bounding box and the view, hence inside this box, which keeps the index in visit
    // in range.
    left = std::clamp(left, 0, width), right = std::clamp(right + 1, 0, width);
    top = std::clamp(top, 0, height), bottom = std::clamp(bottom + 1, 0, height);
    into.left = left, into.top = top;
    into.width = std::max(0, right - left), into.height = std::max(0, bottom - top);
    into.pixels.assign(std::size_t(into.width) * std::size_t(into.height), 0);
    // Newton's residual, in pixels, against the element's size.
    double extent = 1;
    for (int k = 0; k < element.nodeCount(); ++k) extent = std::max({extent, std::fabs(double(element.node(k).X)), std::fabs(double(element.node(k).Y))});
    // Relative to the farthest node coordinate, at least 1: a node at 200 allows an error of 2e-7
    // pixels.
    const double tolerance = 1e-9 * extent;
    auto visit = [&](int px, int py, double x, double y, double xi, double eta) {
        for (int step = 0; step < NewtonSteps; ++step) {
            const MappedPoint p = element.map(xi, eta);
            const Jacobian j = element.jacobian(xi, eta);
            const double det = j.det(), rx = p.x - x, ry = p.y - y;
            // A zero or NaN determinant has no usable inverse, so the guess stays as it is and the
            // check below decides.
            if (!(std::fabs(det) > 0)) break;
            // Subtracts the inverse Jacobian times the residual. Both updates use values taken
            // before either changed, so their order does not matter.
            xi -= (j.dydEta * rx - j.dxdEta * ry) / det;
            eta -= (j.dxdXi * ry - j.dydXi * rx) / det;
        }
        const MappedPoint p = element.map(xi, eta);
        constexpr double Edge = 1 + 1e-9;
        // A guess that missed the pixel or left the natural square paints nothing, leaving the
        // pixel as it was.
        if (std::fabs(p.x - x) + std::fabs(p.y - y) > tolerance || std::fabs(xi) > Edge || std::fabs(eta) > Edge) return;
        const MappedPoint from = layout(xi, eta);
        // For a 400 x 400 reference, a layout point of (50, -100) is sampled at (250, 300).
        const double u = reference.width() / 2.0 + from.x, v = reference.height() / 2.0 - from.y;
        into.pixels[std::size_t(py - into.top) * std::size_t(into.width) + std::size_t(px - into.left)] = bilinear(reference, u, v);
    };
    const int side = Cells + 1;
    for (int j = 0; j < Cells; ++j)
        for (int i = 0; i < Cells; ++i) {
            // Indices follow the order the mesh was filled in: eta row by row, side points to a
            // row.
            const MeshPoint &p00 = mesh[std::size_t(j * side + i)], &p10 = mesh[std::size_t(j * side + i + 1)];
            const MeshPoint &p01 = mesh[std::size_t((j + 1) * side + i)], &p11 = mesh[std::size_t((j + 1) * side + i + 1)];
            // Both triangles share the diagonal p00 to p11, so together they cover the cell.
            forEachPixelIn(p00, p10, p11, width, height, visit);
            forEachPixelIn(p00, p11, p01, width, height, visit);
        }
}

const OverlayPixels& ContinuousPicturePixels::over(const Element& element, const PixelBuffer& reference, std::uint64_t referenceRevision,
                                                   int width, int height) {
    Source source{element, referenceRevision, width, height};
    // An empty source_ differs from any source, so the first call paints. The bitmap itself is not
    // compared: a changed picture must come with a new referenceRevision, or the old pixels are
    // returned.
    if (source_ != source) {
        paintContinuousPicture(element, reference, width, height, pixels_);
        source_ = std::move(source);
    }
    return pixels_;
}
