#pragma once

// Version 2's "study" field beside a mesh: the material, the formulation of
// each kind and the load case, the supports and loads taken from the
// mesh's sets "clamped" and "loaded".

#include "Study.h"

#include <QJsonObject>

namespace element_file_fields {

// `pixel` is the mesh's length of a unit, which the study's field "pixel"
// keeps for files whose mesh has no model coordinates.
QJsonObject studyJson(const Study& study, double pixel);
// Every field checked, the first bad one named.
struct StudyRead {
    Study study;
    double pixel;
};
StudyRead readStudy(const QJsonObject& study);

}  // namespace element_file_fields
