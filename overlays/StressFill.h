#pragma once

// A stress field drawn over a solved mesh: each element, as the view shows
// it deformed, cut into cells of natural coordinates and each cell filled
// in the colour of the field at its middle; and the scale to read it by.

#include "ColourScales.h"
#include "ElementOverlays.h"
#include "StressField.h"

#include <cstdint>
#include <span>
#include <vector>

struct StressFill {
    std::vector<std::vector<ViewPoint>> cells;  // four corners each
    std::vector<std::uint32_t> colours;         // premultiplied 0xAARRGGBB, one a cell
    ColourScale scale;
};

// `elements` are the mesh's as the view shows them, in the field's order.
// A component of either sign runs from blue through white at 0 to red, over
// -m .. m for the largest |value| m; von Mises from white at 0 to red.
StressFill stressFill(std::span<const Element> elements, const StressField& field, StressComponent component, const Elasticity& material,
                      int width, int height);

// The component as the scale's caption names it: "σx", "σy", "τxy", "von Mises".
const char* stressCaption(StressComponent component);
