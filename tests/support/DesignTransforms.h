#pragma once

// The two "Transform" commands as the design gives them, step by step, and
// the nine-node element's beside them: the middle 200 x 200 square of the
// reference view, sampled on a 100 x 100 lattice, carried onto the element
// in the node tables and painted there as dots of the sampled colours. The
// program carries a single element as a mesh of one; the tests hold what
// that draws to these.

#include "element_geometry.h"

class ViewModel;

// Four-node element (its table's nodes): a black outline filled white,
// then 4 x 4 dots.
void fourNodeTransform(ViewModel& reference, ViewModel& element, const Nodes4Table& nodes);

// Eight-node element (its table's nodes): 6 x 6 dots, then a red ring
// through the nodes.
void eightNodeTransform(ViewModel& reference, ViewModel& element, const Nodes8Table& nodes);

// Nine-node element (its table's nodes): the eight-node transform's steps
// with the nine-node shape functions; the red ring goes round the boundary
// nodes, not through the centre.
void nineNodeTransform(ViewModel& reference, ViewModel& element, const Nodes9Table& nodes);
