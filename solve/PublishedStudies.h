#pragma once

// The studies the benchmarks were published with, by the ready-made
// mesh's name: material, thickness, load and the published deflection.

#include "Study.h"

#include <optional>
#include <string>

std::optional<Study> publishedStudy(const std::string& meshName);
