#pragma once

// `isoparametric --report`: the study of an element file's mesh solved, as
// JSON: every node's displacement in the file's node order, the stress at
// every Gauss point, and the figures of the load case.

#include "ElementFile.h"

#include <cstdint>
#include <vector>

// Throws std::runtime_error, saying why, for a file with no mesh or no
// study, a study that cannot be posed, or a system that cannot be solved.
std::vector<std::uint8_t> reportOf(const ElementRecord& record);
