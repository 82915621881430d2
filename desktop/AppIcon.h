#pragma once

// The application's icon: a red and blue checkerboard square carried onto a
// curved eight-node element by the program's own shape functions, with the
// element's nodes on top. It is described once, as shapes on a 256-unit
// square, and written as SVG here or painted at any size by AppIconImage.

#include <cstdint>
#include <string>
#include <vector>

struct IconPoint {
    double x, y;  // icon units, 0..256, y down
};

struct IconShape {
    std::vector<IconPoint> outline;  // a closed polygon
    std::uint32_t fill;              // 0xRRGGBB
    std::uint32_t stroke;            // 0xRRGGBB, used when strokeWidth > 0
    double strokeWidth;              // icon units; 0 for none
};

constexpr double IconUnits = 256;

// The sizes in pixels the icon is drawn at, for the window and the desktop;
// the build sets them, from the list it installs.
constexpr int AppIconSizes[] = {APP_ICON_SIZES};

// Back to front. Below about 32 pixels the nodes would hide the pattern,
// so small sizes leave them out.
std::vector<IconShape> appIconShapes(bool withNodes = true);

std::string appIconSvg();
