#pragma once

// The meshes whose studies once ran for minutes, each beside a twin of the
// same size that solves at once: a square mesh held at one node only (free
// to turn about it) beside the same mesh clamped along its left side, and a
// cantilever 800 times longer than deep beside one 8 times longer.

#include "Mesh.h"
#include "Study.h"

#include <cmath>

// On the largest view a file holds.
inline constexpr int TroubledView = 1 << 14;

// Nine-node elements, columns x rows over the view; with `oneNode`, only
// the lower left node is held.
// The model's units are the view's pixels.
inline Mesh squareMesh(int columns, bool oneNode) {
    Mesh mesh = structuredMesh(NineNodeQuad, columns, columns);
    mesh.frame.unit = TroubledView / 400.0;
    for (std::size_t n = 0; n < mesh.nodes.size(); ++n) {
        const MappedPoint r = mesh.reference[n];
        mesh.nodes[n] = {std::nearbyint(r.x * TroubledView / 400), std::nearbyint(r.y * TroubledView / 400)};
    }
    if (oneNode) mesh.sets["clamped"] = {mesh.sets["clamped"].front()};
    return mesh;
}

// 800 x 2 eight-node elements, 32,000 pixels long and 32,000 / slenderness deep.
inline Mesh cantileverMesh(int slenderness) {
    Mesh mesh = structuredMesh(EightNodeQuad, 800, 2);
    mesh.frame.unit = TroubledView / 400.0;
    for (std::size_t n = 0; n < mesh.nodes.size(); ++n) {
        const MappedPoint r = mesh.reference[n];
        mesh.nodes[n] = {double(std::lround(r.x * 160)), double(std::lround(r.y * 160 / slenderness))};
    }
    return mesh;
}

// Steel-like numbers in model units of one pixel of the largest view, the
// end loaded by a parabolic shear of 1.
inline Study troubledStudy() {
    Study study;
    study.material = {Analysis::PlaneStress, 2e5, 0.3, 1};
    study.load = LoadCase::EndShear;
    return study;
}
