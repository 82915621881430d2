#pragma once

// Everything the method computes at one point of an element, as a textbook
// sets it out: the shape functions and their derivatives, the Jacobian
// matrix, its determinant and inverse, the derivatives by x and y that a
// stiffness matrix is built from, and the plane strain-displacement matrix.
// Coordinates are centred (pixels from the element view's middle, y up).

#include "Element.h"

#include <optional>
#include <string>
#include <vector>

struct PointInspection {
    int nodes = 0;  // how many values each of N, dN/dxi, ... holds, in node-number order
    double xi = 0, eta = 0;
    double x = 0, y = 0;
    NodeValues N{}, dNdXi{}, dNdEta{};
    double sumN = 0, sumdNdXi = 0, sumdNdEta = 0;
    // Rows by xi and eta: J = [dx/dxi dy/dxi; dx/deta dy/deta].
    std::array<double, 4> J{};
    double detJ = 0;
    double detJRatio = 0;  // "stretched by": see detJRatio in Element.h
    // Where det J is 0 nothing below exists.
    struct Inverse {
        std::array<double, 4> Jinv{};  // row by row
        NodeValues dNdx{}, dNdy{};
        // 3 x 2n, row by row: rows (epsilon_x, epsilon_y, gamma_xy), columns
        // (u1, v1, u2, v2, ...) in node-number order.
        std::vector<double> B;
    };
    std::optional<Inverse> inverse;
};

// The element at (xi, eta), on an element view `viewWidth` pixels wide.
PointInspection inspectPoint(const Element& element, double xi, double eta, int viewWidth);

// Every quantity a line, its name and then its values, separated by tabs,
// each value with 17 significant digits: xi_eta, x_y, N, dN/dxi, dN/deta,
// J (row by row), detJ (px^2, then the ratio), and, where det J is not 0,
// Jinv, dN/dx, dN/dy and B (row by row).
std::string inspectionText(const PointInspection& inspection);
// The same quantities as LaTeX bmatrix environments for lecture notes, to
// `digits` significant digits; det J and its ratio to the identity map's
// as two scalars.
std::string inspectionLatex(const PointInspection& inspection, int digits);
// A value with 17 significant digits, as Copy writes it: read back, the same double.
std::string exactNumber(double value);

// The natural points a pointer over a view's pixel stands for. Over the
// reference view: the pixel's (xi, eta), inside the reference square only.
// Over the element view: every preimage of the pixel's centred point.
std::vector<NaturalPoint> referencePointsAt(int width, int height, int px, int py);
std::vector<NaturalPoint> elementPointsAt(const Element& element, int width, int height, int px, int py);

// "Jacobian at pointer": what the map does to a small neighbourhood of
// (xi, eta), in centred coordinates of the element view. The arrows are J's
// columns scaled by Step (a step of Step in xi or eta drawn as the distance
// it maps to, by the map's derivative there), and the ellipse the image
// under J of the circle of radius Step round (xi, eta): its half-axes are
// J's singular values times Step, a circle where the map is conformal.
struct JacobianFrame {
    static constexpr double Step = 0.2;
    static constexpr int EllipsePoints = 48;
    MappedPoint origin;
    MappedPoint xiArrow, etaArrow;  // the arrows' tips
    std::array<MappedPoint, EllipsePoints> ellipse;
    bool flipped = false;  // det J < 0: the frame is turned over
};
JacobianFrame jacobianFrameAt(const Element& element, double xi, double eta);
