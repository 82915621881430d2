#pragma once

#include <cstdint>

// Which table mouse presses fill: none yet, the eight-node, the four-node or
// the nine-node; a kind beyond these fills its own while PlacementMode is
// PlacingOtherKinds plus its place in elementKinds().
enum : std::int32_t { PlacementIdle = 0, PlacingEightNodes = 1, PlacingFourNodes = 3, PlacingNineNodes = 9, PlacingOtherKinds = 100 };
