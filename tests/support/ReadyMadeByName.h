#pragma once

// A ready-made element by its kind and its name in the menu, for tests.

#include "ReadyMadeElements.h"

#include <stdexcept>
#include <string>

inline const ReadyMadeElement& readyMadeNamed(const ElementKind& kind, const std::string& name) {
    for (const ReadyMadeElement& e : readyMadeElements())
        if (e.kind == &kind && e.name == name) return e;
    throw std::runtime_error("no ready-made " + name);
}
