#pragma once

// A study's formulation as the tests tabulate it: the four-node element's
// choice, and the Gauss rule (points a side) of the eight- and of the
// nine-node element.

#include "PlaneElasticity.h"

#include <stdexcept>

inline Formulation formulationWith(FourNodeFormulation fourNode, int eightNodeRule = 3, int nineNodeRule = 3) {
    Formulation f;
    f.choose(FourNodeQuad, int(fourNode));
    auto byRule = [](const ElementKind& kind, int rule) {
        for (std::size_t k = 0; k < kind.formulations.choices.size(); ++k)
            if (kind.formulations.choices[k].rule == rule) return int(k);
        throw std::invalid_argument("no such rule");
    };
    f.choose(EightNodeQuad, byRule(EightNodeQuad, eightNodeRule));
    f.choose(NineNodeQuad, byRule(NineNodeQuad, nineNodeRule));
    return f;
}
