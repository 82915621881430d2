// A study on a mesh as the views show it: the model's units from the
// view's, the load cases on the mesh's sets, the figures a lecture compares
// (against Cook's membrane as published, and beam theory's energy), and the
// studies that cannot be posed, each refused with its reason.

#include "ReadyMadeMeshes.h"
#include "support/ReadyMadeMeshByName.h"
#include "PublishedStudies.h"
#include "Study.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>

namespace {

// Cook's membrane under a shear of 1 on its right edge, E = 1, nu = 1/3:
// the four-node element's deflection at (48, 52) on the 4 x 4 mesh is
// 18.30 as published; the converged value is 23.96.
TEST(Study, CooksMembraneAsPublished) {
    const Mesh mesh = placedMesh(readyMadeMeshNamed("Cook's membrane, 4 \u00D7 4 four-node"));
    Study study;
    study.material = {Analysis::PlaneStress, 1, 1.0 / 3, 1};
    study.load = LoadCase::Cook;
    study.reference = 23.96;
    const Problem p = studyProblem(mesh, study);
    const Solution s = std::get<Solution>(solve(p));
    const Figures f = figuresOf(p, study, s, mesh);
    ASSERT_TRUE(f.point);
    // To the published two decimals: its nodes are the published ones, not rounded to a view's pixels.
    EXPECT_NEAR((*f.point)[1], 18.30, 0.005);
    EXPECT_NEAR(*f.ratio, (*f.point)[1] / 23.96, 1e-15);
    EXPECT_NEAR(f.reaction[1], -1, 1e-12) << "the supports carry the load";
    EXPECT_NEAR(f.reaction[0], 0, 1e-12);
}

// The study poses the model, whatever view shows it: a structured mesh's
// cells are one unit wide, its nodes where the cells' corners are.
TEST(Study, TheModelsUnitsDoNotDependOnTheView) {
    Study study;
    study.material = {Analysis::PlaneStrain, 2e5, 0.3, 2};
    const Mesh mesh = structuredMesh(EightNodeQuad, 4, 2);
    const Problem a = studyProblem(mesh, study);
    EXPECT_EQ(a.nodes, mesh.nodes);
    EXPECT_DOUBLE_EQ(a.nodes.front().x, -2);
    EXPECT_DOUBLE_EQ(a.nodes.back().x, 2) << "four cells, each one unit wide";
    EXPECT_DOUBLE_EQ(a.nodes.back().y, 2) << "two rows of cells half as many, so each as high as two units";
    EXPECT_EQ(nodePixels(mesh, 800).back(), (TPoint{200, 200}));
    EXPECT_EQ(nodePixels(mesh, 400).back(), (TPoint{100, 100}));
}

// The patch test on a structured mesh whose inner nodes moved at random:
// exact for every kind, the boundary found as the edges one element has.
TEST(Study, ThePatchTestOnAMovedStructuredMeshOfEveryKind) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> shift(-6, 6);
    for (const ElementKind* kind : {&FourNodeQuad, &EightNodeQuad, &NineNodeQuad}) {
        SCOPED_TRACE(kind->texts.name);
        Mesh mesh = structuredMesh(*kind, 3, 3);
        const std::vector<int> boundary = boundaryNodes(mesh);
        EXPECT_EQ(boundary.size(), kind->nodeCount() == 4 ? 12u : 24u);
        for (int n = 0; n < int(mesh.nodes.size()); ++n)
            if (!std::binary_search(boundary.begin(), boundary.end(), n)) {
                const TPoint at = pixelOf(mesh.frame, mesh.nodes[std::size_t(n)], 400);
                mesh.nodes[std::size_t(n)] = modelPointAt(mesh.frame, {at.X + shift(random), at.Y + shift(random)}, 400);
            }
        Study study;
        study.material = {Analysis::PlaneStress, 1e6, 0.25, 1};
        study.load = LoadCase::PatchTest;
        study.formulation.choose(FourNodeQuad, int(FourNodeFormulation::QM6));
        const Problem p = studyProblem(mesh, study);
        const Figures f = figuresOf(p, study, std::get<Solution>(solve(p)), mesh);
        ASSERT_TRUE(f.patchError);
        EXPECT_LT(*f.patchError, 1e-9 * 1333.33);
        EXPECT_FALSE(f.point);
    }
}

// What cannot be posed is refused with why; a folded element is named.
TEST(Study, AStudyThatCannotBePosedSaysWhy) {
    const Mesh mesh = structuredMesh(FourNodeQuad, 2, 1);
    auto refusal = [](const Mesh& m, const Study& s) {
        try {
            studyProblem(m, s);
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    Study study;
    Mesh unheld = mesh;
    unheld.sets.erase("clamped");
    EXPECT_EQ(refusal(unheld, study), "the mesh has no support: its set \"clamped\" is missing or empty");
    Mesh unloaded = mesh;
    unloaded.sets["loaded"] = {};
    EXPECT_EQ(refusal(unloaded, study), "the load has nothing to act on: the set \"loaded\" holds no element's edge");
    Study incompressible = study;
    incompressible.material = {Analysis::PlaneStrain, 1, 0.5, 1};
    EXPECT_EQ(refusal(mesh, incompressible), "\u03BD is not between \u22121 and 0.5, as an isotropic material needs");
    Study weightless = study;
    weightless.material.E = 0;
    EXPECT_EQ(refusal(mesh, weightless), "E is not a positive number");
    Mesh folded = mesh;
    std::swap(folded.nodes[4], folded.nodes[5]);  // element 2's top corners: a bow tie
    const Problem p = studyProblem(folded, study);
    try {
        solve(p);
        ADD_FAILURE() << "a degenerate element was solved";
    } catch (const std::domain_error& e) {
        EXPECT_EQ(std::string(e.what()), "element 2, the file's mesh.elements[1], is degenerate, folded or mirrored: det J is not positive at its Gauss points");
    }
}

// Numbers that double arithmetic cannot carry through the solve, which once
// wrote "inf" or "-nan" into a report, and a material that is no isotropic
// one, are refused with the field named; so is a node that no element holds.
TEST(Study, NumbersBeyondTheSolveAndANodeInNoElementAreRefusedByName) {
    const Mesh mesh = structuredMesh(FourNodeQuad, 2, 1);
    struct Case {
        const char* what;
        std::function<void(Study&, Mesh&)> change;
        const char* refusal;
    };
    const Case cases[] = {
        {"E of 1e308", [](Study& s, Mesh&) { s.material.E = 1e308; }, "E is not between 1e-30 and 1e30, as the solve needs"},
        {"E of 1e-308", [](Study& s, Mesh&) { s.material.E = 1e-308; }, "E is not between 1e-30 and 1e30, as the solve needs"},
        {"thickness of 1e308", [](Study& s, Mesh&) { s.material.thickness = 1e308; },
         "the thickness is not between 1e-30 and 1e30, as the solve needs"},
        {"pixel of 1e308", [](Study&, Mesh& m) { m.frame.unit = 1e308; }, "the length of a unit is not between 1e-30 and 1e30, as the solve needs"},
        {"pixel of 1e-308", [](Study&, Mesh& m) { m.frame.unit = 1e-308; }, "the length of a unit is not between 1e-30 and 1e30, as the solve needs"},
        {"pixel of NaN", [](Study&, Mesh& m) { m.frame.unit = std::nan(""); }, "the length of a unit is not a positive number"},
        {"resultant of -1e308", [](Study& s, Mesh&) { s.resultant = -1e308; },
         "the resultant is not 0 or of a size between 1e-30 and 1e30, as the solve needs"},
        {"reference of 0", [](Study& s, Mesh&) { s.reference = 0; }, "the published value is not a positive number between 1e-30 and 1e30"},
        {"reference of -2", [](Study& s, Mesh&) { s.reference = -2; }, "the published value is not a positive number between 1e-30 and 1e30"},
        {"plane stress, nu of 0.5", [](Study& s, Mesh&) { s.material.nu = 0.5; },
         "\u03BD is not between \u22121 and 0.5, as an isotropic material needs"},
        {"plane stress, nu of 0.9", [](Study& s, Mesh&) { s.material.nu = 0.9; },
         "\u03BD is not between \u22121 and 0.5, as an isotropic material needs"},
    };
    for (const Case& c : cases) {
        Study study;
        Mesh changed = mesh;
        c.change(study, changed);
        try {
            studyProblem(changed, study);
            ADD_FAILURE() << c.what << " was posed";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.refusal) << c.what;
        }
    }
    Study zero;
    zero.resultant = 0;
    EXPECT_NO_THROW(studyProblem(mesh, zero)) << "no load is a load case";
    Mesh stray = mesh;
    stray.nodes.push_back({10, 10});
    try {
        studyProblem(stray, Study{});
        ADD_FAILURE() << "a node in no element was posed";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "node 7, the file's mesh.nodes[6], is in no element");
    }
    stray.sets["clamped"].push_back(6);
    EXPECT_NO_THROW(studyProblem(stray, Study{})) << "held both ways, it takes no part";
}

// The beams with the studies they were published with: MacNeal and
// Harder's regular cantilever locks the four-node element to 0.093 of beam
// theory, as in the table; Pian and Sumihara's distorted beam bends up
// under its end moment, by nearly the 100 of beam theory with QM6 and by
// far less with full integration.
TEST(Study, TheBeamsWithThePublishedStudies) {
    auto ratio = [](const std::string& name, FourNodeFormulation formulation) {
        const ReadyMadeMesh& made = readyMadeMeshNamed(name);
        const Mesh mesh = placedMesh(made);
        Study study = *publishedStudy(name);
        study.formulation.choose(FourNodeQuad, int(formulation));
        const Problem p = studyProblem(mesh, study);
        return *figuresOf(p, study, std::get<Solution>(solve(p)), mesh).ratio;
    };
    EXPECT_NEAR(ratio("MacNeal\u2013Harder beam, regular", FourNodeFormulation::Full), 0.0933, 0.0005);
    EXPECT_NEAR(ratio("MacNeal\u2013Harder beam, regular", FourNodeFormulation::QM6), 0.993, 0.005);
    const double qm6 = ratio("Pian\u2013Sumihara beam", FourNodeFormulation::QM6), full = ratio("Pian\u2013Sumihara beam", FourNodeFormulation::Full);
    EXPECT_GT(qm6, 0.9);
    EXPECT_LT(qm6, 1.05);
    EXPECT_GT(full, 0);
    EXPECT_LT(full, 0.6 * qm6);
    EXPECT_FALSE(publishedStudy("2 \u00D7 2 four-node"));
}

}  // namespace
