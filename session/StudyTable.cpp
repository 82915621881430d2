/*
 * Solves one study on one mesh once for each formulation of the kinds present, and writes the
 * outcome as a page table, tab-separated text or LaTeX. studyTable does the solving and fills a
 * StudyTable whose rows hold either figures or the reason there are none. The three writers only
 * read it, taking headings from columnsOf and numbers from valuesOf, so those two must agree on
 * order and conditions. Names and failures are kept in English for the copies and in the user's
 * language for the window.
 */
#include "StudyTable.h"

#include "NumberText.h"
#include "UserText.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The formulations a kind is solved by, each as a whole formulation with
// the study's choice for the other kinds.
std::vector<Formulation> formulationsOf(const ElementKind& kind, const Formulation& chosen) {
    // Only this kind's choice varies, so kinds with 2 and 3 formulations give 2 + 3 = 5 rows in
    // the table, not the 6 combinations.
    std::vector<Formulation> all;
    for (std::size_t k = 0; k < kind.formulations.choices.size(); ++k) all.push_back(withChoice(kind, chosen, int(k)));
    return all;
}

// The columns' names, as `words` gives them: in English for the copies, or
// in the user's language for the window.
std::vector<std::string> columnsOf(const StudyTable& table, Words words) {
    // After the first heading, each one needs its number in valuesOf under the same condition. A
    // patch test has 2 columns and 1 value, a published study 4 and 3, any other 3 and 2.
    std::vector<std::string> columns{words("Study", "formulation")};
    if (table.patchTest) return columns.push_back(words("Study", "largest stress error")), columns;
    columns.push_back(words("Study", "v at the load point"));
    if (table.published) columns.push_back(words("Study", "ratio to the published value"));
    columns.push_back(words("Study", "strain energy"));
    return columns;
}

// An absent figure becomes 0 instead of being left out, so that the numbers after it stay under
// their own headings.
std::vector<double> valuesOf(const StudyTable& table, const Figures& f) {
    if (table.patchTest) return {f.patchError.value_or(0)};
    std::vector<double> values{f.point ? (*f.point)[1] : 0};
    if (table.published) values.push_back(f.ratio.value_or(0));
    values.push_back(f.energy);
    return values;
}

}  // namespace

std::string formulationName(const ElementKind& kind, const Formulation& formulation, Words words) {
    return fillIn(words("Study", kind.texts.formulation), {words("Study", formulationOf(kind, formulation).name)});
}

StudyTable studyTable(const Mesh& mesh, const Study& study) {
    StudyTable table;
    table.patchTest = study.load == LoadCase::PatchTest;
    // A patch test never gets the ratio column, even if the study carries a reference value.
    table.published = study.reference.has_value() && !table.patchTest;
    // The mesh's kinds in the order the lists offer them.
    std::vector<const ElementKind*> kinds;
    // Walking the list of kinds, not the elements, enters each listed kind once however many
    // elements share it. Kinds are compared by address, and a mesh without elements gives a table
    // without rows.
    for (const ElementKind* kind : elementKinds())
        if (std::any_of(mesh.elements.begin(), mesh.elements.end(), [kind](const MeshElement& e) { return e.kind == kind; })) kinds.push_back(kind);
    for (const ElementKind* kind : kinds)
        for (const Formulation& formulation : formulationsOf(*kind, study.formulation)) {
            Study posed = study;
            posed.formulation = formulation;
            // Posed outside the try: a study that cannot be posed ends the whole table, while a
            // std::domain_error from solve or figuresOf costs only this row its figures.
            const Problem problem = studyProblem(mesh, posed);
            FormulationFigures row{formulationName(*kind, formulation, englishText), std::nullopt, {}, formulationName(*kind, formulation, userText), {}};
            try {
                const std::variant<Solution, Unsolvable> solved = solve(problem);
                if (const Solution* s = std::get_if<Solution>(&solved)) {
                    row.figures = figuresOf(problem, posed, *s, mesh);
                } else if (const int free = std::get<Unsolvable>(solved).freeModes; free == 1) {
                    row.failure = "cannot be solved: 1 free mode";
                    row.shownFailure = userText("Study", "cannot be solved: 1 free mode");
                } else {
                    // Here free is any count but 1, which has its own singular sentence above. One
                    // pattern pair serves both languages, so the number is the same in each.
                    const BothTexts pattern = bothTexts("Study", "cannot be solved: %1 free modes");
                    row.failure = fillIn(pattern.english, {std::to_string(free)});
                    row.shownFailure = fillIn(pattern.shown, {std::to_string(free)});
                }
            } catch (const std::domain_error& e) {
                row.failure = e.what();
                row.shownFailure = shownMessage(e);
            }
            table.rows.push_back(std::move(row));
        }
    return table;
}

PageTable studyPageTable(const StudyTable& table) {
    PageTable page;
    page.columns = columnsOf(table, userText);
    page.columns.erase(page.columns.begin());  // the rows' labels are the formulations
    for (const FormulationFigures& row : table.rows) {
        std::vector<std::string> values;
        // A failed row has a single cell, the reason, however many columns the table has.
        if (row.figures)
            for (double value : valuesOf(table, *row.figures)) values.push_back(numberText(value));
        else
            values.push_back(row.shownFailure);
        page.rows.emplace_back(row.shownFormulation, std::move(values));
    }
    return page;
}

std::string studyTableText(const StudyTable& table) {
    std::string text;
    const std::vector<std::string> columns = columnsOf(table, englishText);
    // The tab goes before every column but the first, so no line ends in one.
    for (std::size_t c = 0; c < columns.size(); ++c) text += (c ? "\t" : "") + columns[c];
    text += "\n";
    for (const FormulationFigures& row : table.rows) {
        text += row.formulation;
        if (row.figures)
            for (double value : valuesOf(table, *row.figures)) text += "\t" + numberText(value);
        else
            text += "\t" + row.failure;
        text += "\n";
    }
    return text;
}

std::string studyTableLatex(const StudyTable& table, int digits) {
    const std::vector<std::string> columns = columnsOf(table, englishText);
    // The formulation is left-aligned and each number right-aligned: 4 columns give lrrr. A
    // failure below spans the same columns.size() - 1 columns, so both follow columnsOf.
    std::string text = "\\begin{tabular}{l" + std::string(columns.size() - 1, 'r') + "}\n";
    for (std::size_t c = 0; c < columns.size(); ++c) text += (c ? " & " : "") + columns[c];
    text += " \\\\\n\\hline\n";
    for (const FormulationFigures& row : table.rows) {
        // LaTeX's text mode writes the multiplication sign as a command.
        std::string name = row.formulation;
        // The sign is two bytes in UTF-8, hence the 2. Each search starts again from the front and
        // still ends, because the replacement does not contain the sign.
        for (std::size_t at; (at = name.find("\u00D7")) != std::string::npos;) name.replace(at, 2, "$\\times$");
        text += name;
        if (row.figures)
            for (double value : valuesOf(table, *row.figures)) text += " & $" + latexNumber(value, digits) + "$";
        else
            text += " & \\multicolumn{" + std::to_string(columns.size() - 1) + "}{l}{" + row.failure + "}";
        text += " \\\\\n";
    }
    return text + "\\end{tabular}\n";
}
