/*
 * Turns an element file's record into the bytes of a JSON report. The study is posed and solved
 * first, and every later section reads the same problem and solution. Displacements, Gauss point
 * stresses, figures and warnings are then appended in that order to one string. Each failure
 * leaves as std::runtime_error, so no partial report is returned.
 */
#include "ReportFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

// The report is written by hand: a large mesh has tens of thousands of
// Gauss points, and building a JSON document of them first would take
// longer than the solve. Numbers are the shortest text that reads back as
// the same double.
class JsonText {
public:
    void number(double v) {
        // JSON has no NaN or infinity: a report holds none, or is not written.
        if (!std::isfinite(v)) throw std::runtime_error("the answer is not a finite number: the study's sizes are beyond what the solve carries");
        char text[32];
        // The shortest form of a double takes at most 24 characters, as in
        // -2.2250738585072014e-308, so 32 always hold it and the error code needs no check.
        const auto end = std::to_chars(text, text + sizeof text, v).ptr;
        out_.append(text, end);
    }
    void pair(double a, double b) {
        out_ += '[';
        number(a);
        out_ += ", ";
        number(b);
        out_ += ']';
    }
    JsonText& operator<<(const char* text) {
        out_ += text;
        return *this;
    }
    std::vector<std::uint8_t> bytes() const { return {out_.begin(), out_.end()}; }

private:
    std::string out_;
};

// A text as a JSON string: quoted, its quotes, backslashes and control characters escaped.
std::string jsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// Fills `problem` as well as returning the solution, since the report needs the nodes and elements
// that the solution's numbers belong to. std::invalid_argument and std::domain_error are not
// std::runtime_errors, so both are rethrown as one to keep the header's promise.
Solution solved(const ElementRecord& record, Problem& problem) {
    if (!record.mesh) throw std::runtime_error("the element file holds a single element, not a mesh to solve");
    if (!record.study) throw std::runtime_error("the element file's mesh has no study to solve");
    try {
        problem = studyProblem(*record.mesh, *record.study);
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error(std::string("the study cannot be posed: ") + e.what());
    }
    std::variant<Solution, Unsolvable> answer;
    try {
        answer = solve(problem);
    } catch (const std::domain_error& e) {
        throw std::runtime_error(e.what());
    }
    if (const Unsolvable* no = std::get_if<Unsolvable>(&answer))
        throw std::runtime_error(no->freeModes == 1 ? std::string("the system cannot be solved: the supports leave 1 motion that takes no energy")
                                                    : "the system cannot be solved: the supports leave " + std::to_string(no->freeModes) +
                                                          " motions that take no energy");
    return std::get<Solution>(std::move(answer));
}

}  // namespace

std::vector<std::uint8_t> reportOf(const ElementRecord& record) {
    Problem problem;
    const Solution solution = solved(record, problem);
    JsonText json;
    json << "{\n  \"displacements\": [";
    for (std::size_t n = 0; n < problem.nodes.size(); ++n) {
        json << (n ? ", " : "");
        // Displacements lie interleaved, two to a node: node 3 has entries 6 and 7.
        json.pair(solution.displacements(Eigen::Index(2 * n)), solution.displacements(Eigen::Index(2 * n + 1)));
    }
    json << "],\n  \"gauss\": [";
    bool first = true;
    for (const GaussStress& g : gaussStresses(problem, solution)) {
        json << (first ? "\n    " : ",\n    ") << "{\"element\": ";
        first = false;
        // An index goes through the double writer too, so 100000 comes out as 1e+05, the same JSON
        // number in fewer characters.
        json.number(g.element);
        json << ", \"xi\": ";
        json.number(g.xi);
        json << ", \"eta\": ";
        json.number(g.eta);
        json << ", \"x\": ";
        json.number(g.x);
        json << ", \"y\": ";
        json.number(g.y);
        json << ", \"stress\": [";
        for (int k = 0; k < 3; ++k) {
            json << (k ? ", " : "");
            json.number(g.stress(k));
        }
        json << "]}";
    }
    // Dereferencing the mesh and the study is sound only because solved() has thrown if either is
    // absent.
    const Figures f = figuresOf(problem, *record.study, solution, *record.mesh);
    json << "\n  ],\n  \"figures\": {\"energy\": ";
    json.number(f.energy);
    json << ", \"reaction\": ";
    json.pair(f.reaction[0], f.reaction[1]);
    // A figure the load case does not give leaves its key out instead of writing null, so a reader
    // must test for the key.
    if (f.point) {
        json << ", \"point\": ";
        json.pair((*f.point)[0], (*f.point)[1]);
    }
    if (f.ratio) {
        json << ", \"ratio\": ";
        json.number(*f.ratio);
    }
    if (f.patchError) {
        json << ", \"patchError\": ";
        json.number(*f.patchError);
    }
    json << "}";
    const std::vector<std::string> warnings = studyWarnings(*record.mesh, record.viewWidth, solution);
    if (!warnings.empty()) {
        json << ",\n  \"warnings\": [";
        for (std::size_t k = 0; k < warnings.size(); ++k) json << (k ? ", " : "") << jsonString(warnings[k]).c_str();
        json << "]";
    }
    json << "\n}\n";
    return json.bytes();
}
