#pragma once

// The two "Transform" commands: the middle 200 x 200 square of the reference
// view, sampled on a 100 x 100 lattice, carried onto the element in the node
// tables and painted there as dots of the sampled colours.

class View;

// Four-node element (Nodes4): a black outline filled white, then 4 x 4 dots.
void FourNodeTransform(View& reference, View& element);

// Eight-node element (Nodes8): 6 x 6 dots, then a red ring through the nodes.
void EightNodeTransform(View& reference, View& element);
