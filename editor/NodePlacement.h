#pragma once

#include <cstdint>

// Which table mouse presses fill: none yet, the eight-node, the four-node or the nine-node.
enum : std::int32_t { PlacementIdle = 0, PlacingEightNodes = 1, PlacingFourNodes = 3, PlacingNineNodes = 9 };

// The placement state, process-wide beside the node tables it fills.
extern std::int32_t PlacementMode;
// Index of the last stored entry of Nodes4 / Nodes8; -1 hides the table.
extern std::int32_t LastNode4;
extern std::int32_t LastNode8;
// Of Nodes9: -1 at start, so that the nine-node table is hidden until its placement starts.
extern std::int32_t LastNode9;

// Puts node tables and placement state back to what the program starts with.
void resetElementState();
