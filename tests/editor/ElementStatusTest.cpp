// The status line's texts, for each view, each stage of placement and each
// shape an element can take.

#include "ElementEditor.h"
#include "ElementStatus.h"
#include "MeshStatus.h"
#include "NodePlacement.h"
#include "StatusLine.h"

#include <gtest/gtest.h>

namespace {

class ElementStatusTest : public testing::Test {
protected:
    std::string state() const { return elementStateText(editor.shownElement(), 400); }
    std::string overElement(int x, int y) const { return elementViewText(editor.shownElement(), 400, 400, x, y); }
    // Places a four-node element by presses at centred coordinates.
    void placeFour(std::initializer_list<TPoint> nodes) {
        editor.Button5Click();
        for (TPoint p : nodes) editor.Image2MouseDown(200 + p.X, 200 - p.Y);
    }

    ElementEditor editor{400, 400};
};

TEST_F(ElementStatusTest, SaysWhatTheNextPressPlaces) {
    EXPECT_EQ(state(), "");
    editor.Button5Click();
    EXPECT_EQ(state(), "Four-node element: node 1 of 4, corner (\u03BE, \u03B7) = (\u22121, \u22121)");
    editor.Image2MouseDown(100, 300);
    editor.Image2MouseDown(300, 300);
    EXPECT_EQ(state(), "Four-node element: node 3 of 4, corner (\u03BE, \u03B7) = (1, 1)");
    editor.Button4Click();
    editor.Image2MouseDown(100, 300);
    EXPECT_EQ(state(), "Eight-node element: press 2 of 8, node 5, midside (\u03BE, \u03B7) = (0, \u22121)");
}

TEST_F(ElementStatusTest, GivesTheValidityOnceEveryNodeIsPlacedAndAfterATransform) {
    struct Case {
        const char* name;
        std::initializer_list<TPoint> nodes;
        std::string text;
    };
    const Case cases[] = {
        {"square", {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}},
         "Four-node element is valid: det J from 10000 to 10000 px\u00B2 (stretched by 1 to 1, ratio 1)"},
        {"trapezoid", {{-100, -100}, {100, -100}, {50, 100}, {-50, 100}},
         "Four-node element is valid: det J from 5000 to 10000 px\u00B2 (stretched by 0.5 to 1, ratio 2)"},
        {"clockwise", {{-100, -100}, {-100, 100}, {100, 100}, {100, -100}},
         "Four-node element is mirrored: det J < 0 everywhere (nodes placed clockwise; the pattern comes out mirrored)"},
        {"bow-tie", {{-100, -100}, {100, -100}, {-100, 100}, {100, 100}},
         "Four-node element folds over itself: det J changes sign inside it"},
        {"one point", {{5, 5}, {5, 5}, {5, 5}, {5, 5}},
         "Four-node element is degenerate: det J is 0 somewhere without changing sign"},
    };
    for (const Case& c : cases) {
        placeFour(c.nodes);
        EXPECT_EQ(state(), c.text) << c.name;
        editor.Button1Click();
        EXPECT_EQ(state(), c.text) << c.name << ", transformed";
    }
}

TEST_F(ElementStatusTest, FindsThePointerInTheElementAndTheReferenceSquare) {
    EXPECT_EQ(overElement(250, 150), "Pixel (250, 150), centred (50, 50)");  // no element yet
    placeFour({{-100, -100}, {100, -100}, {100, 100}});
    EXPECT_EQ(overElement(250, 150), "Pixel (250, 150), centred (50, 50)");  // not all placed
    editor.Image2MouseDown(100, 100);
    EXPECT_EQ(overElement(250, 150), "Pixel (250, 150), centred (50, 50): (\u03BE, \u03B7) = (0.5, 0.5), det J = 10000 px\u00B2 (stretched by 1)");
    EXPECT_EQ(overElement(10, 10), "Pixel (10, 10), centred (\u2212190, 190): outside the element");

    // Beside a fold the element covers the point twice.
    placeFour({{-100, -100}, {100, -100}, {-100, 100}, {100, 40}});
    const std::string twice = overElement(198, 203);
    EXPECT_NE(twice.find("; and (\u03BE, \u03B7) = "), std::string::npos) << twice;

    placeFour({{0, 0}, {0, 0}, {0, 0}, {0, 0}});
    EXPECT_EQ(overElement(200, 200),
              "Pixel (200, 200), centred (0, 0): the element collapses here, many (\u03BE, \u03B7) map to this point");

    EXPECT_EQ(referenceViewText(400, 400, 250, 150), "Pixel (250, 150), centred (50, 50): (\u03BE, \u03B7) = (0.5, 0.5)");
    EXPECT_EQ(referenceViewText(400, 400, 399, 0), "Pixel (399, 0), centred (199, 200): outside the reference square");
}

// What the status line shows, the first that applies: the drag, a notice,
// the pointer over the element view, over the reference view, and the
// element's state.
TEST_F(ElementStatusTest, TheStatusLineShowsTheDragThenANoticeThenThePointerThenTheState) {
    placeFour({{-100, -100}, {100, -100}, {100, 100}, {-100, 100}});
    using Over = PointerPlace::Over;
    const PointerPlace onElement{Over::ElementView, 250, 150}, onReference{Over::ReferenceView, 250, 150}, elsewhere{};
    const std::string pointerOnElement = overElement(250, 150);
    const std::string pointerOnReference = referenceViewText(400, 400, 250, 150);
    struct Case {
        const char* name;
        std::string notice;
        PointerPlace pointer;
        std::string shown;
    };
    const Case cases[] = {
        {"a notice over the element view", "Copied the element view", onElement, "Copied the element view"},
        {"the element view", "", onElement, pointerOnElement},
        {"the reference view", "", onReference, pointerOnReference},
        {"elsewhere", "", elsewhere, state()},
    };
    for (const Case& c : cases) EXPECT_EQ(statusLineText(editor, c.notice, c.pointer), c.shown) << c.name;

    ASSERT_TRUE(editor.nodeEditing.grabNodeNear(300, 100));
    const std::string dragging = dragText(*editor.shownElement(), 2, false, 400);
    for (const Case& c : cases) EXPECT_EQ(statusLineText(editor, c.notice, c.pointer), dragging) << c.name << ", dragging";
}

// Before any element, it says what to do first: a pattern on the left, then an element on the right.
TEST(StatusLineTextTest, BeforeAnyElementSaysWhatToDoFirst) {
    ElementEditor editor(400, 400);
    const PointerPlace elsewhere;
    EXPECT_EQ(statusLineText(editor, "", elsewhere), "Start with a pattern on the left: Draw Grid, or File > Open Picture (Ctrl+O)");
    editor.Button6Click();
    EXPECT_EQ(statusLineText(editor, "", elsewhere),
              "Now place an element on the right: Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly, then click its nodes");
    editor.Button5Click();
    EXPECT_EQ(statusLineText(editor, "", elsewhere), elementStateText(editor.shownElement(), 400));
}

}  // namespace

namespace {

// A preimage that Newton's method leaves a rounding off 0, and a det J that
// is zero up to rounding, read 0: no "−1.277e−16".
TEST(ElementStatus, ValuesZeroUpToRoundingReadZero) {
    const PlacedElement square{Element(FourNodeQuad, std::vector<TPoint>{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}), 4};
    const NaturalPoint nearlyOnTheAxis[] = {{-1.277e-16, -1}};
    EXPECT_EQ(elementViewText(square, 400, 400, 200, 300, nearlyOnTheAxis),
              "Pixel (200, 300), centred (0, \u2212100): (\u03BE, \u03B7) = (0, \u22121), det J = 10000 px\u00B2 (stretched by 1)");
    // Nodes 2 and 3 on one point: at node 2 det J is the difference of two equal products.
    const PlacedElement pinched{Element(FourNodeQuad, std::vector<TPoint>{{-100, -100}, {100, 100}, {100, 100}, {-100, 100}}), 4};
    const NaturalPoint atNode2[] = {{1, -1}};
    const std::string text = elementViewText(pinched, 400, 400, 300, 100, atNode2);
    EXPECT_NE(text.find("det J = 0 px\u00B2 (stretched by 0)"), std::string::npos) << text;
}

}  // namespace

namespace {

// A mesh's state: valid with det J's range, or its worst element named,
// and the first place where its elements do not fit.
TEST(MeshStatus, SaysWhetherTheMeshIsValidAndWhatDoesNotFit) {
    Mesh mesh = structuredMesh(FourNodeQuad, 2, 2);
    EXPECT_EQ(meshStateText(mesh, 400), "Mesh of 4 elements is valid: det J from 2500 to 2500 px\u00B2 (stretched by 0.25 to 0.25)");
    mesh.nodes[4] = modelPointAt(mesh.frame, {90, -90}, 400);  // the centre node, pulled deep into the lower right element
    const std::string folded = meshStateText(mesh, 400);
    EXPECT_EQ(folded.rfind("Mesh of 4 elements: element ", 0), 0u) << folded;
    EXPECT_NE(folded.find("(four-node element) folds over itself: det J changes sign inside it"), std::string::npos) << folded;

    Mesh split = structuredMesh(FourNodeQuad, 2, 1);
    splitNode(split, 1);  // the bottom middle node, in both elements
    EXPECT_EQ(meshStateText(split, 400),
              "Mesh of 2 elements is valid: det J from 5000 to 5000 px\u00B2 (stretched by 0.5 to 0.5). Nodes 2 and 7 lie at one place but "
              "are not one node");

    Mesh besides;
    besides.nodes = {{-100, -50}, {0, -50}, {0, 50}, {-100, 50}, {100, -50}, {100, 50}, {50, -50}, {100, 0}, {50, 50}, {0, 0}};
    besides.reference = besides.nodes;
    besides.elements = {{&FourNodeQuad, {0, 1, 2, 3}}, {&EightNodeQuad, {1, 6, 4, 7, 5, 8, 2, 9}}};
    const std::string text = meshStateText(besides, 400);
    EXPECT_NE(text.find(". The edge from node 2 to node 3 has a midside node, 10, in one of its elements only"), std::string::npos) << text;
    EXPECT_EQ(meshStateText(structuredMesh(NineNodeQuad, 1, 1), 400).rfind("Mesh of 1 element is valid", 0), 0u);
}

}  // namespace
