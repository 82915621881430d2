#pragma once

#include <cstdint>

// Which table mouse presses fill: none yet, the eight-node or the four-node.
enum : std::int32_t { PlacementIdle = 0, PlacingEightNodes = 1, PlacingFourNodes = 3 };

// The placement state, process-wide beside the node tables it fills.
extern std::int32_t PlacementMode;
// Index of the last stored entry of Nodes4 / Nodes8; -1 hides the table.
extern std::int32_t LastNode4;
extern std::int32_t LastNode8;

// Puts node tables and placement state back to what the program starts with.
void resetElementState();
