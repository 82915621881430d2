#pragma once

// The reference square as an element: the nodes at (+-100, +-100), and for
// eight nodes the midside nodes at the sides' midpoints. Its map is
// (100 xi, 100 eta), so det J is 10,000 everywhere.

#include "element_geometry.h"

inline const Nodes4Table Square4 = {{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}};
inline const Nodes8Table Square8 = {
    {{-100, -100}, {0, -100}, {100, -100}, {100, 0}, {100, 100}, {0, 100}, {-100, 100}, {-100, 0}}};
