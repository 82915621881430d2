#pragma once

// A ready-made mesh by its name in the menu, for tests.

#include "ReadyMadeMeshes.h"

#include <stdexcept>
#include <string>

inline const ReadyMadeMesh& readyMadeMeshNamed(const std::string& name) {
    for (const ReadyMadeMesh& m : readyMadeMeshes())
        if (name == m.name) return m;
    throw std::runtime_error("no ready-made mesh " + name);
}
