#pragma once

// The table a lecture compares formulations by: the study's load case
// solved on the shown mesh once for each formulation its kinds have, with
// the figure that case is judged by, as Copy and Copy as LaTeX write it.

#include "InspectorPages.h"
#include "Study.h"
#include "UserText.h"

#include <optional>
#include <string>
#include <vector>

struct FormulationFigures {
    std::string formulation;  // "four-node, full 2 × 2", UTF-8
    std::optional<Figures> figures;
    std::string failure;  // why there are none: the system cannot be solved, or is folded
    // The same two as the window shows them, in the user's language.
    std::string shownFormulation, shownFailure;
};
struct StudyTable {
    bool patchTest = false;  // the figure is the stress error, not the load point's v
    bool published = false;  // the study has a published value, so a ratio column
    std::vector<FormulationFigures> rows;
};
// Every formulation of the mesh's kinds, the others as the study has them.
// Throws std::invalid_argument, as studyProblem does, for a study that
// cannot be posed.
StudyTable studyTable(const Mesh& mesh, const Study& study);

// The formulation of `kind` named as the copies name it, or in the words
// `words` gives for each English text (userText for the window's).
std::string formulationName(const ElementKind& kind, const Formulation& formulation, Words words = englishText);

// As the window's table shows it: a row a formulation, its numbers as the
// program writes them, or why it has none.
PageTable studyPageTable(const StudyTable& table);
// Tab-separated, a header line then a line a formulation, numbers as the
// program writes them; and a LaTeX tabular with `digits` significant digits.
std::string studyTableText(const StudyTable& table);
std::string studyTableLatex(const StudyTable& table, int digits);
