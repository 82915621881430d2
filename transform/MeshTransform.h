#pragma once

// Transform on a mesh: the reference view's picture carried from the mesh's
// reference layout onto its nodes as they lie now, element by element, with
// the design's lattice, dots and outlines.

#include "Mesh.h"

#include <optional>
#include <span>
#include <vector>

class ViewModel;

// Which element of the reference layout a point of the reference square
// lies in, and its natural (xi, eta) there: on a boundary two elements
// share, the one of higher number; none outside the layout.
struct LayoutPoint {
    int element;
    double xi, eta;
};
std::optional<LayoutPoint> layoutPointAt(const Mesh& mesh, double x, double y);

// The same for many points: each element's layout worked out once.
class MeshLayout {
public:
    explicit MeshLayout(const Mesh& mesh);
    std::optional<LayoutPoint> at(double x, double y) const;

private:
    struct Cell {
        const ElementKind* kind;
        std::vector<MappedPoint> nodes;  // in table order
        // An axis-aligned cell whose other nodes lie where an affine map
        // puts them: its middle and half sides, so that (xi, eta) is a division.
        bool rectangle = false;
        double cx = 0, cy = 0, hx = 0, hy = 0;
    };
    std::vector<Cell> cells_;
};

// Where each sample of the design's 100 x 100 lattice lies in a mesh's
// reference layout, worked out once: a drag moves the nodes, not the layout.
class LatticeLayout {
public:
    explicit LatticeLayout(const Mesh& mesh);
    // Whether it was worked out for this mesh's layout and elements.
    bool isOf(const Mesh& mesh) const { return mesh.reference == reference_ && mesh.elements == elements_; }
    // Sample (i, j), each 1 .. 100.
    const std::optional<LayoutPoint>& at(int i, int j) const { return points_[std::size_t((i - 1) * Samples + (j - 1))]; }
    // Element e's samples, by their place (i - 1) * 100 + (j - 1) in the
    // lattice, and their (xi, eta) on it: what its map is asked for at once.
    const std::vector<std::size_t>& samplesOf(int e) const { return samplesOf_[std::size_t(e)]; }
    const std::vector<std::pair<double, double>>& naturalOf(int e) const { return naturalOf_[std::size_t(e)]; }

private:
    static constexpr int Samples = 100;
    std::vector<MappedPoint> reference_;
    std::vector<MeshElement> elements_;
    std::vector<std::optional<LayoutPoint>> points_;
    std::vector<std::vector<std::size_t>> samplesOf_;
    std::vector<std::vector<std::pair<double, double>>> naturalOf_;
};

// Each sample of the design's 100 x 100 lattice that lies in the reference
// layout is painted where its element maps its (xi, eta) now, with that
// kind's dot size and in the design's order of samples; the four-node
// elements' outlines before the dots, the others' red rings after them.
// A 1 x 1 mesh of a kind draws what that kind's transform draws.
void meshTransform(ViewModel& reference, ViewModel& element, const Mesh& mesh);
// The same with the nodes at `pixels` (centred, one a node: where the view
// shows them, or the deformed mesh's) and the lattice's places in the
// layout worked out already.
void meshTransform(ViewModel& reference, ViewModel& element, const Mesh& mesh, std::span<const TPoint> pixels, const LatticeLayout& layout);
