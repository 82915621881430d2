// What the session says each view draws and which scales show, from the
// aids' switches, the inspector's settings and the pinned point; which views
// are painted again; and a drag's plot begun from the paint's own inputs.

#include "NodePlacement.h"
#include "ViewAids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class ViewAidsTest : public testing::Test {
protected:
    void SetUp() override {
        session.history.restart();
    }
    Session session{400, 400};
    AidPixels pixels;
    // x = 100 xi, y = 50 eta: det J = 5000 everywhere.
    void placeRectangle() {
        session.run([this] { session.editor.Button5Click(); });
        for (auto [x, y] : {std::pair{100, 250}, {300, 250}, {300, 150}, {100, 150}})
            session.run([this, x, y] { session.editor.Image2MouseDown(x, y); });
    }
    static std::vector<std::pair<double, double>> sorted(std::vector<std::pair<double, double>> points) {
        std::sort(points.begin(), points.end());
        return points;
    }
};

TEST_F(ViewAidsTest, NothingIsDrawnAtStart) {
    placeRectangle();
    const ReferenceViewAids reference = referenceViewAids(session, pixels);
    EXPECT_FALSE(reference.plot);
    EXPECT_FALSE(reference.nodeNumbers);
    EXPECT_TRUE(reference.gaussPoints.empty() && reference.jacobianFrames.empty() && reference.pinned.empty());
    const ElementViewAids element = elementViewAids(session, pixels);
    EXPECT_FALSE(element.plot || element.selectedNode || element.jacobian || element.lines || element.numbers);
    EXPECT_TRUE(element.gaussDisks.empty() && element.displacedMode.empty() && element.jacobianFrames.empty() && element.pinned.empty());
    const ColourScalesShown scales = colourScalesShown(session);
    EXPECT_FALSE(scales.reference || scales.jacobian || scales.element);
}

// Every aid on: each layer there, at the places the map x = 100 xi, y = 50 eta gives.
TEST_F(ViewAidsTest, EachAidDrawsWhereTheMapPutsIt) {
    placeRectangle();
    session.aids = {true, true, true, false, true, true, 1};
    session.inspector.rule = 3;
    session.inspection.pointerAt({PointerPlace::Over::ReferenceView, 250, 170});  // (xi, eta) = (0.5, 0.3)

    const ReferenceViewAids reference = referenceViewAids(session, pixels);
    EXPECT_TRUE(reference.plot);
    EXPECT_TRUE(reference.nodeNumbers);
    const double g = std::sqrt(0.6) * 100;
    std::vector<std::pair<double, double>> want, got;
    for (double u : {-g, 0.0, g})
        for (double v : {-g, 0.0, g}) want.push_back({200 + u, 200 - v});
    for (const ViewPoint& p : reference.gaussPoints) got.push_back({p.x, p.y});
    ASSERT_EQ(got.size(), 9u);
    want = sorted(want), got = sorted(got);
    for (std::size_t k = 0; k < 9; ++k) {
        EXPECT_NEAR(got[k].first, want[k].first, 1e-9);
        EXPECT_NEAR(got[k].second, want[k].second, 1e-9);
    }
    ASSERT_EQ(reference.jacobianFrames.size(), 1u);
    EXPECT_DOUBLE_EQ(reference.jacobianFrames[0].xi, 0.5);

    const ElementViewAids element = elementViewAids(session, pixels);
    EXPECT_TRUE(element.plot && element.jacobian && element.lines && element.numbers);
    ASSERT_EQ(element.gaussDisks.size(), 9u);
    for (const GaussDisk& disk : element.gaussDisks) EXPECT_FALSE(disk.negative);
    ASSERT_EQ(element.jacobianFrames.size(), 1u);
    EXPECT_NEAR(element.jacobianFrames[0].origin.x, 50, 1e-9);
    EXPECT_NEAR(element.jacobianFrames[0].origin.y, 15, 1e-9);
    // J's columns by 0.2: (100, 0) and (0, 50) scaled.
    EXPECT_NEAR(element.jacobianFrames[0].xiArrow.x, 50 + 20, 1e-9);
    EXPECT_NEAR(element.jacobianFrames[0].etaArrow.y, 15 + 10, 1e-9);
    EXPECT_TRUE(element.pinned.empty() && element.displacedMode.empty()) << "nothing pinned, no inspector";
}

// The pinned point and a mode show while the inspector is open; the scales
// mark the pinned point's N1 = (1 - xi)(1 - eta) / 4 and det J.
TEST_F(ViewAidsTest, ThePinnedPointAndTheModeFollowTheInspector) {
    placeRectangle();
    session.aids.jacobian = true;
    session.aids.plottedNode = 1;
    session.inspection.pointerAt({PointerPlace::Over::ReferenceView, 250, 170});
    ASSERT_TRUE(session.inspection.togglePin());
    session.inspector.mode = 1;  // the smallest eigenvalue's: a rigid motion
    EXPECT_TRUE(referenceViewAids(session, pixels).pinned.empty());
    EXPECT_TRUE(elementViewAids(session, pixels).displacedMode.empty());
    EXPECT_FALSE(colourScalesShown(session).jacobian->marker);

    session.inspector.open = true;
    const ReferenceViewAids reference = referenceViewAids(session, pixels);
    ASSERT_EQ(reference.pinned.size(), 1u);
    EXPECT_DOUBLE_EQ(reference.pinned[0].x, 50);  // xi 0.5 on the 200-pixel square
    EXPECT_DOUBLE_EQ(reference.pinned[0].y, 30);
    const ElementViewAids element = elementViewAids(session, pixels);
    ASSERT_EQ(element.pinned.size(), 1u);
    EXPECT_NEAR(element.pinned[0].x, 50, 1e-9);
    EXPECT_NEAR(element.pinned[0].y, 15, 1e-9);
    EXPECT_FALSE(element.displacedMode.empty());
    const ColourScalesShown scales = colourScalesShown(session);
    ASSERT_TRUE(scales.reference && scales.element && scales.jacobian);
    EXPECT_NEAR(*scales.reference->marker, 0.5 * 0.7 / 4, 1e-12);
    EXPECT_NEAR(*scales.element->marker, 0.5 * 0.7 / 4, 1e-12);
    EXPECT_NEAR(*scales.jacobian->marker, 5000, 1e-9);
}

// A drag moves the element, not its kind or how far it is placed: the
// reference view's node numbers are not painted again, the element's are.
TEST_F(ViewAidsTest, ADragPaintsTheElementViewOnly) {
    placeRectangle();
    session.aids.nodeNumbers = true;
    AidRepaints repaints;
    repaints.since(session);
    EXPECT_FALSE(repaints.since(session).element) << "nothing changed";
    ASSERT_TRUE(session.editor.nodeEditing.grabNodeNear(300, 150));
    session.run([this] { session.editor.nodeEditing.dragNodeTo(310, 140, false); });
    const AidRepaints::Views views = repaints.since(session);
    EXPECT_FALSE(views.reference);
    EXPECT_TRUE(views.element);
    session.command(Session::Command::ReleaseNode);
    session.run([this] { session.editor.Button5Click(); });
    EXPECT_TRUE(repaints.since(session).reference) << "a new element starts";
}

// The plot a drag begins on the helper thread is the one the paint shows:
// the same as the field made from nothing for the moved element.
TEST_F(ViewAidsTest, ADragsBegunPlotIsThePaintsOwn) {
    placeRectangle();
    session.aids.plottedNode = 3;
    const double density = 1.5;
    session.resizeViews(400, 400, density);  // the views at 400 device pixels, the lines 1.5 wide
    elementViewAids(session, pixels);
    ASSERT_TRUE(session.editor.nodeEditing.grabNodeNear(300, 150));
    pixels.beginDragTo(session, 330, 120);
    session.run([this] { session.editor.nodeEditing.dragNodeTo(330, 120, false); });
    const ElementViewAids element = elementViewAids(session, pixels);
    ASSERT_TRUE(element.plot);
    OverlayPixels fresh;
    plotOnElement(element.shown->element, 3, 400, 400, density, fresh);
    EXPECT_EQ(element.plot->left, fresh.left);
    EXPECT_EQ(element.plot->width, fresh.width);
    EXPECT_TRUE(element.plot->pixels == fresh.pixels);
    EXPECT_EQ(element.shown->element.node(2), (TPoint{130, 80}));
}

}  // namespace

namespace {

// The scales are worked out again only when what they show may have changed.
TEST_F(ViewAidsTest, TheScalesAreKeptUntilTheyMayHaveChanged) {
    placeRectangle();
    ColourScalesKept kept;
    ASSERT_TRUE(kept.changed(session));
    EXPECT_FALSE(kept.changed(session));
    session.inspection.pointerAt({PointerPlace::Over::ReferenceView, 250, 170});
    EXPECT_FALSE(kept.changed(session)) << "a pointer move changes no scale";
    session.aids.jacobian = true;
    const std::optional<ColourScalesShown> jacobian = kept.changed(session);
    ASSERT_TRUE(jacobian && jacobian->jacobian);
    EXPECT_FALSE(jacobian->jacobian->marker);
    session.inspector.open = true;
    ASSERT_TRUE(session.inspection.togglePin());
    const std::optional<ColourScalesShown> pinned = kept.changed(session);
    ASSERT_TRUE(pinned && pinned->jacobian && pinned->jacobian->marker);
    EXPECT_NEAR(*pinned->jacobian->marker, 5000, 1e-9);
    session.run([] {});
    EXPECT_TRUE(kept.changed(session)) << "a command may have moved the element";
}

}  // namespace

namespace {

// Each aid without a scale says what it draws while it is on, in the order
// the View menu lists them; none at start.
TEST_F(ViewAidsTest, TheLegendsFollowTheirAids) {
    placeRectangle();
    EXPECT_TRUE(aidLegends(session).empty());
    session.aids.jacobianAtPointer = true;
    session.aids.gaussPoints = true;
    session.inspector.rule = 3;
    session.inspector.mode = 4;
    EXPECT_EQ(aidLegends(session).size(), 2u) << "the mode is drawn only while the inspector is open";
    session.inspector.open = true;
    const std::vector<std::string> legends = aidLegends(session);
    ASSERT_EQ(legends.size(), 3u);
    EXPECT_EQ(legends[0].rfind("Jacobian at Pointer: orange, a step of 0.2 in \u03BE", 0), 0u) << legends[0];
    EXPECT_NE(legends[0].find("the circle of radius 0.2"), std::string::npos);
    EXPECT_EQ(legends[1], "Gauss points, 3 \u00D7 3: dots on the reference square; on the element, disks of area weight \u00D7 |det J|, red where det J < 0");
    EXPECT_EQ(legends[2].rfind("Mode 4 of K: the element displaced", 0), 0u) << legends[2];
    EXPECT_NE(legends[2].find("\u03BE = 0 and \u03B7 = 0 dashed"), std::string::npos);
    session.inspector.mode = 99;  // past the modes there are: nothing drawn, nothing said
    session.aids.jacobianAtPointer = false;
    EXPECT_EQ(aidLegends(session).size(), 1u);
}

}  // namespace

namespace {

// Beside an exported view stand the scales under that view and the legends
// of its aids: the shading's and the plot's for the element view, the
// plot's alone for the reference view, which draws no mode.
TEST_F(ViewAidsTest, WhatStandsBesideAnExportedView) {
    placeRectangle();
    EXPECT_TRUE(besideView(session, true).scales.empty());
    session.aids.jacobian = true;
    session.aids.plottedNode = 2;
    session.aids.gaussPoints = true;
    session.inspector.open = true;
    session.inspector.mode = 4;
    const BesideView element = besideView(session, true), reference = besideView(session, false);
    ASSERT_EQ(element.scales.size(), 2u);
    EXPECT_EQ(element.scales[0].caption, "det J");
    EXPECT_EQ(element.scales[1].caption, "N2");
    ASSERT_EQ(reference.scales.size(), 1u);
    EXPECT_EQ(reference.scales[0].caption, "N2");
    EXPECT_EQ(element.legends.size(), 2u) << "Gauss points and the mode";
    ASSERT_EQ(reference.legends.size(), 1u);
    EXPECT_EQ(reference.legends[0].rfind("Gauss points", 0), 0u);
}

}  // namespace
