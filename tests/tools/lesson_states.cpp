// The element files the installed lessons start from, made by the program
// itself: each a ready-made element or mesh on the checkerboard, as the
// lesson's first step needs it. Writes them into the folder it is given;
// the test lesson_states_current holds lessons/installed/states/ to them.
//   lesson_states FOLDER

#include "ReadyMadeElements.h"
#include "ReadyMadeMeshes.h"
#include "Session.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {

// Matches the kind by its address as well as the name, since names repeat across kinds: "Square"
// is asked for below with both FourNodeQuad and EightNodeQuad.
const ReadyMadeElement& element(const ElementKind& kind, const char* name) {
    for (const ReadyMadeElement& e : readyMadeElements())
        if (e.kind == &kind && std::strcmp(e.name, name) == 0) return e;
    // Nothing in main catches this, so a name that no longer matches ends the program instead of
    // leaving out a state quietly.
    throw std::runtime_error(std::string("no ready-made element ") + name);
}

const ReadyMadeMesh& mesh(const char* name) {
    for (const ReadyMadeMesh& m : readyMadeMeshes())
        if (std::strcmp(m.name, name) == 0) return m;
    throw std::runtime_error(std::string("no ready-made mesh ") + name);
}

struct State {
    const char* file;
    std::function<void(Session&)> make;
};

void transformed(Session& s) { s.command(Session::Command::TransformShown); }

// The commas in each entry run left to right: place first, then transform what was placed, then
// set the aids.
const State States[] = {
    {"square.isoel", [](Session& s) { s.placeReadyMade(element(FourNodeQuad, "Square")), transformed(s); }},
    {"square-jacobian.isoel", [](Session& s) { s.placeReadyMade(element(FourNodeQuad, "Square")), transformed(s), s.aids.jacobian = true; }},
    {"trapezoid.isoel", [](Session& s) { s.placeReadyMade(element(FourNodeQuad, "Trapezoid")), transformed(s); }},
    {"quarter-point.isoel",
     [](Session& s) { s.placeReadyMade(element(EightNodeQuad, "Quarter-point (crack tip at node 1)")), transformed(s), s.aids.jacobian = true; }},
    {"eight-node-square.isoel", [](Session& s) { s.placeReadyMade(element(EightNodeQuad, "Square")), transformed(s); }},
    {"mesh-2x2.isoel", [](Session& s) { s.placeReadyMadeMesh(mesh("2 \u00D7 2 four-node")), transformed(s), s.aids.nodeNumbers = true; }},
    {"patch.isoel", [](Session& s) { s.placeReadyMadeMesh(mesh("MacNeal\u2013Harder patch, four-node")), transformed(s); }},
    {"beam-regular.isoel", [](Session& s) { s.placeReadyMadeMesh(mesh("MacNeal\u2013Harder beam, regular")), transformed(s); }},
    {"beam-trapezoidal-qm6.isoel",
     [](Session& s) {
         s.placeReadyMadeMesh(mesh("MacNeal\u2013Harder beam, trapezoidal")), transformed(s);
         // Made on the session's study, so it follows the placing of the mesh.
         s.study->formulation.choose(FourNodeQuad, int(FourNodeFormulation::QM6));
     }},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lesson_states FOLDER\n");
        return 2;
    }
    for (const State& state : States) {
        // A new session for each state, so that nothing carries over: the Jacobian aid set for
        // square-jacobian.isoel would otherwise still be on for trapezoid.isoel.
        Session session(400, 400);
        // Comes before make, so that the checkerboard is there when the state's transform runs.
        session.run([&] { session.editor.Button6Click(); });
        state.make(session);
        const std::string path = std::string(argv[1]) + "/" + state.file;
        // A returned string is the failure's message, and no value means the file was saved. The
        // first failure stops the run with 1; files already written stay.
        if (const std::optional<std::string> failure = session.saveElementFile(path)) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), failure->c_str());
            return 1;
        }
    }
    return 0;
}
