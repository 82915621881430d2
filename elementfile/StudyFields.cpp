#include "StudyFields.h"

#include "JsonFields.h"

#include <cmath>

namespace element_file_fields {

namespace {

template <typename Value>
struct Named {
    const char* name;
    Value value;
};
const Named<Analysis> Analyses[] = {{"plane stress", Analysis::PlaneStress}, {"plane strain", Analysis::PlaneStrain}};
const Named<FourNodeFormulation> FourNode[] = {
    {"full", FourNodeFormulation::Full}, {"reduced", FourNodeFormulation::Reduced}, {"QM6", FourNodeFormulation::QM6}, {"Q6", FourNodeFormulation::Q6}};
const Named<int> Rules[] = {{"2x2", 2}, {"3x3", 3}};
const Named<LoadCase> Loads[] = {{"patch test", LoadCase::PatchTest}, {"end shear", LoadCase::EndShear}, {"end moment", LoadCase::EndMoment},
                                 {"cook", LoadCase::Cook}, {"tension", LoadCase::Tension}};

template <typename Value, std::size_t N>
const char* nameIn(const Named<Value> (&names)[N], Value value) {
    for (const Named<Value>& n : names)
        if (n.value == value) return n.name;
    return names[0].name;
}

template <typename Value, std::size_t N>
Value valueIn(const Named<Value> (&names)[N], const QJsonObject& object, const QString& name, const QString& path) {
    const QString text = field(object, name, path).toString();
    QString choices;
    for (std::size_t k = 0; k < N; ++k) {
        if (text == names[k].name) return names[k].value;
        choices += QString(k == 0 ? "" : k + 1 == N ? " or " : ", ") + "\"" + names[k].name + "\"";
    }
    bad(QString("%1%2 is not %3").arg(path, name, choices));
}


QJsonObject objectIn(const QJsonObject& object, const QString& name, const QString& path) {
    const QJsonValue v = field(object, name, path);
    if (!v.isObject()) bad(path + name + " is not an object");
    return v.toObject();
}

}  // namespace

const char* fourNodeFormulationName(FourNodeFormulation formulation) { return nameIn(FourNode, formulation); }

QJsonObject studyJson(const Study& s, double pixel) {
    QJsonObject study{
        {"pixel", pixel},
        {"analysis", nameIn(Analyses, s.material.analysis)},
        {"E", s.material.E},
        {"nu", s.material.nu},
        {"thickness", s.material.thickness},
        {"formulation", QJsonObject{{"four-node", nameIn(FourNode, s.formulation.fourNode)},
                                    {"eight-node", nameIn(Rules, s.formulation.eightNodeRule)},
                                    {"nine-node", nameIn(Rules, s.formulation.nineNodeRule)}}},
        {"load", QJsonObject{{"case", nameIn(Loads, s.load)}, {"resultant", s.resultant}}},
    };
    if (s.reference) study.insert("reference", *s.reference);
    return study;
}

StudyRead readStudy(const QJsonObject& study) {
    const QString at = "study.";
    Study s;
    const double pixel = carriedField(study, "pixel", at);
    s.material.analysis = valueIn(Analyses, study, "analysis", at);
    s.material.E = carriedField(study, "E", at);
    s.material.nu = numberField(study, "nu", at);
    s.material.thickness = carriedField(study, "thickness", at);
    const QJsonObject formulation = objectIn(study, "formulation", at);
    s.formulation.fourNode = valueIn(FourNode, formulation, "four-node", "study.formulation.");
    s.formulation.eightNodeRule = valueIn(Rules, formulation, "eight-node", "study.formulation.");
    s.formulation.nineNodeRule = valueIn(Rules, formulation, "nine-node", "study.formulation.");
    const QJsonObject load = objectIn(study, "load", at);
    s.load = valueIn(Loads, load, "case", "study.load.");
    s.resultant = carriedField(load, "resultant", "study.load.", true);
    if (study.contains("reference")) s.reference = carriedField(study, "reference", at);
    return {s, pixel};
}

}  // namespace element_file_fields
