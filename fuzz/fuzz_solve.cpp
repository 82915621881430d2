#include "ElementFile.h"
#include "MeshSolve.h"
#include "ReportFile.h"
#include "StressField.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>

namespace {

// Found: a solved study whose numbers are not all finite would write a
// report that is not JSON, or draw nothing.
void checkFinite(double v) {
    if (!std::isfinite(v)) std::abort();
}

}  // namespace

// An element file's study may be refused, posed or solved; never a crash, a
// hang, or an answer that holds a number that is not finite.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ElementRecord record;
    Problem problem;
    std::variant<Solution, Unsolvable> answer;
    try {
        record = readElementFile(std::span<const std::uint8_t>(data, size));
        if (!record.mesh || !record.study) return 0;
        problem = studyProblem(*record.mesh, *record.study);
        answer = solve(problem);
    } catch (const EInvalidElementFile&) {
        return 0;
    } catch (const std::invalid_argument&) {
        return 0;
    } catch (const std::domain_error&) {
        return 0;
    }
    const Solution* solution = std::get_if<Solution>(&answer);
    if (!solution) return 0;
    for (Eigen::Index k = 0; k < solution->displacements.size(); ++k) checkFinite(solution->displacements(k));
    for (const StressRecovery recovery : {StressRecovery::GaussPoints, StressRecovery::NodalAverage, StressRecovery::PatchRecovery}) {
        const StressField field(problem, *solution, recovery);
        for (int e = 0; e < int(problem.elements.size()); ++e)
            for (const double xi : {-1.0, 0.0, 1.0})
                for (const double eta : {-1.0, 0.0, 1.0}) {
                    const Eigen::Vector3d stress = field.at(e, xi, eta);
                    for (int c = 0; c < 3; ++c) checkFinite(stress(c));
                }
    }
    // What solved is written: a report never fails on its numbers.
    reportOf(record);
    return 0;
}
