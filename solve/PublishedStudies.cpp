#include "PublishedStudies.h"

std::optional<Study> publishedStudy(const std::string& name) {
    Study s;
    if (name.rfind("MacNeal\u2013Harder beam", 0) == 0) {
        // MacNeal and Harder: E = 1e7, nu = 0.3, t = 0.1, an end shear of 1; beam theory's tip 0.1081.
        s.material = {Analysis::PlaneStress, 1e7, 0.3, 0.1};
        s.load = LoadCase::EndShear;
        s.resultant = 1;
        s.reference = 0.1081;
        return s;
    }
    if (name == "Pian\u2013Sumihara beam") {
        // E = 1500, nu = 0.25, t = 1; the end moment 2000 bends the tip up by M L^2 / (2 E I) = 100.
        s.material = {Analysis::PlaneStress, 1500, 0.25, 1};
        s.load = LoadCase::EndMoment;
        s.resultant = 2000;
        s.reference = 100;
        return s;
    }
    if (name.rfind("Cook's membrane", 0) == 0) {
        s.material = {Analysis::PlaneStress, 1, 1.0 / 3, 1};
        s.load = LoadCase::Cook;
        s.resultant = 1;
        s.reference = 23.96;
        return s;
    }
    if (name.rfind("MacNeal\u2013Harder patch", 0) == 0) {
        s.material = {Analysis::PlaneStress, 1e6, 0.25, 0.001};
        s.load = LoadCase::PatchTest;
        return s;
    }
    return std::nullopt;
}
