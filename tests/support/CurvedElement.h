#pragma once

// The curved eight-node element of the README's screenshots, which the
// window tests and the benchmarks draw too: its nodes in table order
// (corner, midside, corner, ...), in centred coordinates.

#include "TPoint.h"

#include <array>

inline constexpr std::array<TPoint, 8> CurvedEightNodeElement{
    {{-150, -140}, {0, -172}, {150, -130}, {130, 0}, {162, 142}, {0, 108}, {-160, 150}, {-108, 0}}};
