/*
 * Defines the placement state and resets it, together with the three node tables, to its starting
 * values.
 */
#include "NodePlacement.h"

#include "element_geometry.h"

std::int32_t PlacementMode = PlacementIdle;
std::int32_t LastNode4 = 0;
std::int32_t LastNode8 = 0;
std::int32_t LastNode9 = -1;

void resetElementState() {
    Nodes4 = {};
    Nodes8 = {};
    Nodes9 = {};
    PlacementMode = PlacementIdle;
    LastNode4 = 0;
    LastNode8 = 0;
    LastNode9 = -1;
}
