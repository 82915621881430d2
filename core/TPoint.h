#pragma once

#include <cstdint>

// A node in centred coordinates, or a pixel position.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};
