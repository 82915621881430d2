#include "AppIcon.h"

#include "element_geometry.h"

#include <cmath>
#include <cstdio>

namespace {

// The element, in icon units, boundary order from the bottom-left corner:
// corner, midside, corner, ... Its sides bulge and lean so that the mapping
// visibly bends the square's straight lines.
const Nodes8Table IconElement = {{
    {34, 220}, {134, 242}, {226, 206}, {212, 122}, {232, 30}, {124, 56}, {24, 28}, {60, 126},
}};

IconPoint mapped(double xi, double eta) {
    MappedPoint p = MapToElement(ShapeFunctions8(xi, eta), IconElement);
    return {p.x, p.y};
}

// The image of the natural-coordinate rectangle xi0..xi1 x eta0..eta1, its
// sides sampled finely enough to look curved at 256 pixels.
std::vector<IconPoint> mappedCell(double xi0, double eta0, double xi1, double eta1) {
    constexpr int Steps = 12;
    std::vector<IconPoint> outline;
    for (int k = 0; k < Steps; ++k) outline.push_back(mapped(xi0 + (xi1 - xi0) * k / Steps, eta0));
    for (int k = 0; k < Steps; ++k) outline.push_back(mapped(xi1, eta0 + (eta1 - eta0) * k / Steps));
    for (int k = 0; k < Steps; ++k) outline.push_back(mapped(xi1 - (xi1 - xi0) * k / Steps, eta1));
    for (int k = 0; k < Steps; ++k) outline.push_back(mapped(xi0, eta1 - (eta1 - eta0) * k / Steps));
    return outline;
}

std::vector<IconPoint> circle(TPoint centre, double radius) {
    std::vector<IconPoint> outline;
    for (int k = 0; k < 24; ++k) {
        double t = 2 * M_PI * k / 24;
        outline.push_back({centre.X + radius * std::cos(t), centre.Y + radius * std::sin(t)});
    }
    return outline;
}

}  // namespace

std::vector<IconShape> appIconShapes(bool withNodes) {
    constexpr std::uint32_t Red = 0xFF0000, Blue = 0x0000FF, Ink = 0x202020, Paper = 0xFFFFFF;
    constexpr int Cells = 4;
    std::vector<IconShape> shapes;
    // A white ground under the whole element keeps the icon readable on a
    // dark panel.
    shapes.push_back({mappedCell(-1, -1, 1, 1), Paper, Ink, 10});
    for (int i = 0; i < Cells; ++i)
        for (int j = 0; j < Cells; ++j) {
            double xi0 = -1 + 2.0 * i / Cells, eta0 = -1 + 2.0 * j / Cells;
            shapes.push_back({mappedCell(xi0, eta0, xi0 + 2.0 / Cells, eta0 + 2.0 / Cells), (i + j) % 2 ? Red : Blue, 0, 0});
        }
    if (withNodes)
        for (const TPoint& node : IconElement) shapes.push_back({circle(node, 13), Paper, Ink, 7});
    return shapes;
}

std::string appIconSvg() {
    auto colour = [](std::uint32_t c) {
        char text[8];
        std::snprintf(text, sizeof text, "#%06X", unsigned(c & 0xFFFFFF));
        return std::string(text);
    };
    auto number = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", v);
        return std::string(text);
    };
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    for (const IconShape& shape : appIconShapes()) {
        svg += "  <polygon points=\"";
        for (std::size_t k = 0; k < shape.outline.size(); ++k) {
            if (k > 0) svg += ' ';
            svg += number(shape.outline[k].x);
            svg += ',';
            svg += number(shape.outline[k].y);
        }
        svg += "\" fill=\"" + colour(shape.fill) + "\"";
        if (shape.strokeWidth > 0)
            svg += " stroke=\"" + colour(shape.stroke) + "\" stroke-width=\"" + number(shape.strokeWidth) + "\" stroke-linejoin=\"round\"";
        svg += "/>\n";
    }
    return svg + "</svg>\n";
}
