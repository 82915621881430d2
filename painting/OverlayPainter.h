#pragma once

// Paints the aids over a view, on top of its picture: the painter is the
// view widget's, in its logical points, and `ratio` is the device pixels per
// point. Nothing here draws into a view's bitmap.

#include "Element.h"
#include "ElementOverlays.h"
#include "IntegrationAids.h"
#include "PointInspection.h"
#include "ViewAids.h"

#include <optional>

class QPainter;

// "Jacobian" (det J over the element, semi-transparent) and "ξ, η lines"
// (the images of the natural coordinate lines, the boundary two points
// wide), as far as they are switched on: `aids` keeps their pixels.
void paintElementAidPixels(QPainter& painter, double ratio, ElementAidPixels& aids, const std::optional<PlacedElement>& shown,
                           int width, int height, bool jacobian, bool lines);
// The same as shapes, for a vector device (an export): the shading as an
// image, the lines as polylines of the same widths.
void paintElementAidsAsVectors(QPainter& painter, double ratio, const std::optional<PlacedElement>& shown, int width, int height,
                               bool jacobian, bool lines);
// The shape-function plot's pixels (ShapeFunctionPixels), and its node ringed at `node`.
void paintShapeFunctionPlot(QPainter& painter, double ratio, const OverlayPixels& plot, ViewPoint node);
// "Gauss points": the rule's points as dots on the reference square, and as
// disks on the element (red where det J < 0).
void paintGaussPoints(QPainter& painter, double ratio, const std::vector<ViewPoint>& points);
void paintGaussDisks(QPainter& painter, double ratio, const std::vector<GaussDisk>& disks);
// The inspector's chosen mode: the displaced element's outline and middle lines.
void paintDisplacedElement(QPainter& painter, double ratio, const std::vector<std::vector<ViewPoint>>& lines);
// The node the keyboard selected, ringed, at centred point `node`.
void paintSelectedNode(QPainter& painter, double ratio, TPoint node, int width, int height);
// The inspector's pinned point, at centred point (x, y): a cross in a ring,
// drawn in black over white so that it shows on any picture.
void paintPinnedPoint(QPainter& painter, double ratio, double x, double y, int width, int height);
// "Jacobian at pointer" on the element view: J's rows as arrows from the
// point (xi in orange, eta in green) and the ellipse a small circle maps to.
void paintJacobianFrame(QPainter& painter, double ratio, const JacobianFrame& frame, int width, int height);
// The same on the reference view: the circle and the xi, eta arrows at
// natural point (xi, eta), which the element view's frame is the image of.
void paintReferenceFrame(QPainter& painter, double ratio, double xi, double eta, int width, int height);
// "Node numbers" on the element view: each placed node's number beside its marker.
void paintElementNodeNumbers(QPainter& painter, double ratio, const std::optional<PlacedElement>& shown, int width, int height);
// "Node numbers" on the reference view: the reference square, its nodes and
// their numbers, the next one to place marked.
void paintReferenceNodes(QPainter& painter, double ratio, const std::optional<PlacedElement>& shown, int width, int height);

// Everything the session composes for a view, in its order; `kept` holds
// the element view's shading and lines between paints.
void paintReferenceViewAids(QPainter& painter, double ratio, const ReferenceViewAids& aids, int width, int height);
void paintElementViewAids(QPainter& painter, double ratio, const ElementViewAids& aids, ElementAidPixels& kept, int width, int height);
