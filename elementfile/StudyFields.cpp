/*
 * Converts a study to its JSON object and back. Writing and reading share the same name tables and
 * the same list of element kinds, so a name written by one is found by the other. Reading goes
 * field by field in a fixed order and reports the first bad one by its full path, such as
 * study.load.case.
 */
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
// These texts are the file format: changing one makes files already written with it unreadable,
// while the order of rows only affects messages and the fallback in nameIn.
const Named<Analysis> Analyses[] = {{"plane stress", Analysis::PlaneStress}, {"plane strain", Analysis::PlaneStrain}};
const Named<LoadCase> Loads[] = {{"patch test", LoadCase::PatchTest}, {"end shear", LoadCase::EndShear}, {"end moment", LoadCase::EndMoment},
                                 {"cook", LoadCase::Cook}, {"tension", LoadCase::Tension}};

template <typename Value, std::size_t N>
const char* nameIn(const Named<Value> (&names)[N], Value value) {
    for (const Named<Value>& n : names)
        if (n.value == value) return n.name;
    // Reached only for a value without a row, which would then be written under the first name; a
    // new enumerator therefore needs a row in its table.
    return names[0].name;
}

template <typename Value, std::size_t N>
Value valueIn(const Named<Value> (&names)[N], const QJsonObject& object, const QString& name, const QString& path) {
    // A value that is not a string gives an empty text here, matches no row and is refused like an
    // unknown name.
    const QString text = field(object, name, path).toString();
    QString choices;
    for (std::size_t k = 0; k < N; ++k) {
        if (text == names[k].name) return names[k].value;
        // Builds the list for the message while searching: two rows give "plane stress" or "plane
        // strain", five are parted by commas with "or" before the last.
        choices += QString(k == 0 ? "" : k + 1 == N ? " or " : ", ") + "\"" + names[k].name + "\"";
    }
    bad(QString("%1%2 is not %3").arg(path, name, choices));
}


QJsonObject objectIn(const QJsonObject& object, const QString& name, const QString& path) {
    const QJsonValue v = field(object, name, path);
    // Checked before converting, because toObject() turns any other type into an empty object, and
    // a formulation of the wrong type would then pass as one naming no kinds.
    if (!v.isObject()) bad(path + name + " is not an object");
    return v.toObject();
}

// Each kind's formulation by the names element files give both.
QJsonObject formulationJson(const Formulation& f) {
    QJsonObject json;
    for (const ElementKind* kind : elementKinds()) json.insert(kind->fileName, formulationOf(*kind, f).fileName);
    return json;
}

// A kind the file does not name (one added since it was written) takes its initial formulation.
Formulation readFormulation(const QJsonObject& json) {
    const QString at = "study.formulation.";
    Formulation f;
    // Goes by the known kinds, not by the file's keys, so a key that names no known kind is
    // ignored.
    for (const ElementKind* kind : elementKinds()) {
        if (!json.contains(kind->fileName)) continue;
        const QString text = json.value(kind->fileName).toString();
        const std::span<const KindFormulation> choices = kind->formulations.choices;
        QString names;
        int chosen = -1;
        for (std::size_t k = 0; k < choices.size(); ++k) {
            // Keeps the position in the kind's list of choices, which is what choose() takes; -1
            // means no match. The loop runs on after a match, so `names` is complete whenever it
            // is needed.
            if (text == QLatin1String(choices[k].fileName)) chosen = int(k);
            names += QString(k == 0 ? "" : k + 1 == choices.size() ? " or " : ", ") + "\"" + choices[k].fileName + "\"";
        }
        if (chosen < 0) bad(QString("%1%2 is not %3").arg(at, kind->fileName, names));
        f.choose(*kind, chosen);
    }
    return f;
}

}  // namespace

QJsonObject studyJson(const Study& s, double pixel) {
    QJsonObject study{
        {"pixel", pixel},
        {"analysis", nameIn(Analyses, s.material.analysis)},
        {"E", s.material.E},
        {"nu", s.material.nu},
        {"thickness", s.material.thickness},
        {"formulation", formulationJson(s.formulation)},
        {"load", QJsonObject{{"case", nameIn(Loads, s.load)}, {"resultant", s.resultant}}},
    };
    // Left out when unset, and readStudy takes a missing key as unset, so the difference survives
    // a round trip.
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
    s.formulation = readFormulation(objectIn(study, "formulation", at));
    const QJsonObject load = objectIn(study, "load", at);
    // The load's fields sit one object deeper, so they carry their own path prefix for the
    // messages.
    s.load = valueIn(Loads, load, "case", "study.load.");
    s.resultant = carriedField(load, "resultant", "study.load.", true);
    if (study.contains("reference")) s.reference = carriedField(study, "reference", at);
    return {s, pixel};
}

}  // namespace element_file_fields
