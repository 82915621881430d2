#include "ReportFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace {

QJsonArray pair(double a, double b) { return QJsonArray{a, b}; }

}  // namespace

std::vector<std::uint8_t> reportOf(const ElementRecord& record) {
    if (!record.mesh) throw std::runtime_error("the element file holds a single element, not a mesh to solve");
    if (!record.study) throw std::runtime_error("the element file's mesh has no study to solve");
    Problem problem;
    try {
        problem = studyProblem(*record.mesh, *record.study, record.viewWidth);
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error(std::string("the study cannot be posed: ") + e.what());
    }
    std::variant<Solution, Unsolvable> solved;
    try {
        solved = solve(problem);
    } catch (const std::domain_error& e) {
        throw std::runtime_error(e.what());
    }
    if (const Unsolvable* no = std::get_if<Unsolvable>(&solved))
        throw std::runtime_error("the system cannot be solved: the supports leave " + std::to_string(no->freeModes) +
                                 " motion" + (no->freeModes == 1 ? "" : "s") + " that take no energy");
    const Solution& solution = std::get<Solution>(solved);
    QJsonArray displacements;
    for (std::size_t n = 0; n < problem.nodes.size(); ++n)
        displacements.append(pair(solution.displacements(Eigen::Index(2 * n)), solution.displacements(Eigen::Index(2 * n + 1))));
    QJsonArray gauss;
    for (const GaussStress& g : gaussStresses(problem, solution))
        gauss.append(QJsonObject{{"element", g.element}, {"xi", g.xi}, {"eta", g.eta}, {"x", g.x}, {"y", g.y},
                                 {"stress", QJsonArray{g.stress(0), g.stress(1), g.stress(2)}}});
    const Figures f = figuresOf(problem, *record.study, solution, *record.mesh);
    QJsonObject figures{{"energy", f.energy}, {"reaction", pair(f.reaction[0], f.reaction[1])}};
    if (f.point) figures.insert("point", pair((*f.point)[0], (*f.point)[1]));
    if (f.ratio) figures.insert("ratio", *f.ratio);
    if (f.patchError) figures.insert("patchError", *f.patchError);
    const QByteArray json =
        QJsonDocument(QJsonObject{{"displacements", displacements}, {"gauss", gauss}, {"figures", figures}}).toJson(QJsonDocument::Indented);
    return {json.begin(), json.end()};
}
