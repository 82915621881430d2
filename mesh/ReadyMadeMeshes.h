#pragma once

// Ready-made meshes: the ones lectures and benchmarks use, each with named
// node sets that a solve holds or loads ("clamped", "loaded", ...).

#include "Mesh.h"

#include <map>
#include <string>
#include <vector>

struct ReadyMadeMesh {
    const char* name;
    std::vector<MappedPoint> points;  // the nodes in the mesh's own units, y up
    std::vector<MeshElement> elements;
    std::map<std::string, std::vector<int>> sets;
};

// The 2 x 2 meshes of each kind, the MacNeal-Harder patch of four- and of
// eight-node elements, Cook's membrane of 4 x 4 four- and nine-node
// elements, a quarter annulus of eight-node elements, a four-node element
// beside an eight-node one, MacNeal and Harder's straight cantilever of
// regular, trapezoidal and parallelogram elements, and Pian and Sumihara's
// distorted beam, in menu order.
const std::vector<ReadyMadeMesh>& readyMadeMeshes();

// The mesh in its own units, framed so that the view shows it centred at
// placedUnit of its units a centred unit of a 400-pixel view, and its own
// shape scaled so that its larger side spans the reference square as its
// reference layout.
Mesh placedMesh(const ReadyMadeMesh& made);
// How long one centred unit of a 400-pixel view is in the mesh's own units
// once placed: the least of 1, 2, 2.5 and 5 times a power of ten that
// fits its larger side into 300 units, so that a published mesh's decimal
// coordinates fall on whole pixels and its study solves the published shape.
double placedUnit(const ReadyMadeMesh& made);
