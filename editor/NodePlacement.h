#pragma once

#include <cstdint>

// Which table mouse presses fill: none yet, the eight-node, the four-node or the nine-node.
enum : std::int32_t { PlacementIdle = 0, PlacingEightNodes = 1, PlacingFourNodes = 3, PlacingNineNodes = 9 };
