#pragma once

// The mesh's study as the element view shows it solved: the solve and its
// deformed picture, which history steps were solved (so that undo and redo
// come back to them solved), the stress field shown, and the table of
// every formulation's figure. The session runs the commands that change
// it; this part holds and works out what they leave.

#include "EditHistory.h"
#include "ElementEditor.h"
#include "StressField.h"
#include "StressFill.h"
#include "Study.h"
#include "StudyTable.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

// How a solved study is drawn: the displacements magnified by a factor
// (0: so that the largest is a tenth of the mesh's size), and over the
// deformed mesh a stress field in colour, off at start.
struct SolutionDrawing {
    double exaggeration = 0;
    bool stress = false;
    StressComponent component = StressComponent::VonMises;
    StressRecovery recovery = StressRecovery::NodalAverage;
    bool operator==(const SolutionDrawing&) const = default;
};

// The solve the element view shows: the problem posed on the mesh, and
// its solution or why there is none, with the free motion drawn then; the
// factor drawn, and the nodes as drawn (centred pixels of the element view;
// a resize to another width leaves the solution).
struct ShownSolution {
    Problem problem;
    std::variant<Solution, Unsolvable> solved;
    std::optional<Figures> figures;
    double magnified = 0;
    std::vector<TPoint> deformed;
    std::uint64_t elementRevision = 0;  // the element view's once the solution was drawn
};

class StudySolution {
public:
    // It reads the session's study, drawing and revision, draws into the
    // editor's element view, amends the history's present step and says
    // what it found in the notice.
    StudySolution(ElementEditor& editor, EditHistory& history, const std::optional<Study>& study, const SolutionDrawing& drawing,
                  const std::uint64_t& revision, std::string& notice)
        : editor_(editor), history_(history), study_(study), drawing_(drawing), revision_(revision), notice_(notice) {}

    // Whether the element view follows the study's solve, and what the
    // last solve found (none where the study could not be posed).
    bool solving() const { return solving_; }
    const std::optional<ShownSolution>& solution() const { return solution_; }
    // The shown solution's stress field by the drawing's recovery; none
    // without a solution. Worked out once for each revision.
    const StressField* stressField() const;
    // That field's fill over the deformed mesh as the element view shows it
    // at its own size, and the scale to read it by: the same one for the
    // picture and for its colour scale, worked out once a revision and drawing.
    const StressFill* stressFillShown() const;
    // The table Compare Formulations made, while the mesh and the study are
    // the ones it was made for.
    const StudyTable* formulationTable() const;

    // From now on every change solves again (Solve Study).
    void startSolving() { solving_ = true; }
    // Solves the study on the mesh as it stands and draws it deformed, the
    // notice saying what was found; with no solution the mesh stays as drawn.
    void solveAndDraw();
    // After a command that solved again: its step is a solved one.
    void noteSolvedStep();
    // After any other command: the present step shows its solution if it
    // was solved, and none if not.
    void showSolutionOfStep();
    // The solution in hand is not the present step's (a solve ran out of
    // memory part way), or no step's any more (the views took another width).
    void forgetSolutionStep() { solutionStep_.reset(); }
    void forgetEverySolution() { solving_ = false, solution_.reset(), solvedSteps_.clear(); }
    // Compare Formulations on the mesh shown, or the notice says why not.
    void compareFormulations();

private:
    ElementEditor& editor_;
    EditHistory& history_;
    const std::optional<Study>& study_;
    const SolutionDrawing& drawing_;
    const std::uint64_t& revision_;
    std::string& notice_;
    bool solving_ = false;
    std::optional<ShownSolution> solution_;
    // The history's steps that show a solution, and the one solution_ is of.
    std::set<std::uint64_t> solvedSteps_;
    std::optional<std::uint64_t> solutionStep_;
    struct KeptStress {
        std::uint64_t revision = 0;
        std::optional<StressField> field;
    };
    mutable KeptStress stress_;
    struct KeptFill {
        std::uint64_t revision = 0;
        SolutionDrawing drawing;
        int width = 0, height = 0;
        std::optional<StressFill> fill;
    };
    mutable KeptFill fill_;
    struct Compared {
        Mesh mesh;
        Study study;
        StudyTable table;
    };
    std::optional<Compared> compared_;
};
