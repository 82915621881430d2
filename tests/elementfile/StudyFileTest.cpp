// The study beside a mesh in an element file, read and written with every
// field checked, and `--report`'s JSON of it solved: Cook's membrane as
// published, and the reasons a file gives no report.

#include "ElementFile.h"
#include "JsonBytes.h"
#include "ReadyMadeMeshes.h"
#include "support/ReadyMadeMeshByName.h"
#include "ReportFile.h"
#include "support/Formulations.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {


// Cook's membrane of 4 x 4 four-node elements on the largest view a file
// holds, in its published coordinates, under the shear of 1 with E = 1 and
// nu = 1/3.
ElementRecord cook() {
    ElementRecord r;
    r.viewWidth = r.viewHeight = 1 << 14;
    r.mesh = placedMesh(readyMadeMeshNamed("Cook's membrane, 4 \u00D7 4 four-node"));
    Study study;
    // The division is written 1.0 / 3 because 1 / 3 in integers would give a Poisson's ratio of 0.
    study.material = {Analysis::PlaneStress, 1, 1.0 / 3, 1};
    study.formulation = formulationWith(FourNodeFormulation::QM6, 2, 3);
    study.load = LoadCase::Cook;
    // The report divides the tip's v by this reference: 23.02 / 23.96 gives a ratio of about
    // 0.961.
    study.reference = 23.96;
    r.study = study;
    return r;
}

// The JSON's own words are checked before the round trip, since a writer and a reader that shared
// a wrong name would still agree with each other.
TEST(StudyFile, AStudyComesBackAsItWasSaved) {
    const ElementRecord saved = cook();
    const QJsonObject study = jsonOf(elementFileBytes(saved))["study"].toObject();
    EXPECT_EQ(study["analysis"].toString(), "plane stress");
    EXPECT_EQ(study["formulation"].toObject()["four-node"].toString(), "QM6");
    EXPECT_EQ(study["formulation"].toObject()["eight-node"].toString(), "2x2");
    EXPECT_EQ(study["load"].toObject()["case"].toString(), "cook");
    const ElementRecord read = readElementFile(elementFileBytes(saved));
    ASSERT_TRUE(read.study);
    EXPECT_EQ(*read.study, *saved.study);
}

// A kind the file's formulation does not name (one added since the file
// was written) takes the formulation a new study gives it; the others keep theirs.
TEST(StudyFile, AKindTheFileDoesNotNameTakesItsInitialFormulation) {
    // Qt hands out JSON objects by value, so these are three separate copies. An edit to the
    // innermost reaches the file only when each is put back into its parent, from the inside out.
    QJsonObject file = jsonOf(elementFileBytes(cook())), study = file["study"].toObject(), formulation = study["formulation"].toObject();
    formulation.remove("nine-node");
    study["formulation"] = formulation;
    file["study"] = study;
    const ElementRecord read = readElementFile(bytesOf(file));
    ASSERT_TRUE(read.study);
    EXPECT_EQ(formulationOf(NineNodeQuad, read.study->formulation).rule, 3) << "3 x 3, as a new study has it";
    // Wrapped in std::string, the name is compared by its characters and not by a pointer's
    // address.
    EXPECT_EQ(std::string(formulationOf(FourNodeQuad, read.study->formulation).fileName), "QM6");
    EXPECT_EQ(formulationOf(EightNodeQuad, read.study->formulation).rule, 2);
}

// Each case changes a single field of a study that reads well, so the message can only come from
// that field.
TEST(StudyFile, EachBrokenStudyNamesItsFirstBadField) {
    const QJsonObject good = jsonOf(elementFileBytes(cook()));
    // Starts from the untouched good file on every call, so one case's damage never carries into
    // the next. The path has one or two parts: "load.resultant" changes a field inside load, while
    // "load" alone replaces the whole object.
    auto with = [&](const QString& path, const QJsonValue& value) {
        QJsonObject file = good, study = good["study"].toObject();
        const QStringList parts = path.split('.');
        if (parts.size() == 1) {
            study[parts[0]] = value;
        } else {
            QJsonObject inner = study[parts[0]].toObject();
            inner[parts[1]] = value;
            study[parts[0]] = inner;
        }
        file["study"] = study;
        return bytesOf(file);
    };
    // 1e-308 and 1e308 are finite doubles that JSON can carry, so it is the range check that
    // refuses them, not the parser. Zero is refused for pixel and reference, but the resultant's
    // message allows it.
    const std::pair<Bytes, std::string> cases[] = {
        {with("pixel", 0), "Element file: study.pixel is not a positive number between 1e-30 and 1e+30"},
        {with("pixel", 1e-308), "Element file: study.pixel is not a positive number between 1e-30 and 1e+30"},
        {with("E", 1e308), "Element file: study.E is not a positive number between 1e-30 and 1e+30"},
        {with("thickness", 1e31), "Element file: study.thickness is not a positive number between 1e-30 and 1e+30"},
        {with("load.resultant", 1e308), "Element file: study.load.resultant is not 0 or a number of a size between 1e-30 and 1e+30"},
        {with("reference", 0), "Element file: study.reference is not a positive number between 1e-30 and 1e+30"},
        {with("analysis", "plane stretch"), "Element file: study.analysis is not \"plane stress\" or \"plane strain\""},
        {with("E", "stiff"), "Element file: study.E is not a number"},
        {with("formulation.four-node", "Q5"), "Element file: study.formulation.four-node is not \"full\", \"reduced\", \"QM6\" or \"Q6\""},
        {with("formulation.nine-node", "4x4"), "Element file: study.formulation.nine-node is not \"2x2\" or \"3x3\""},
        {with("load.case", "twist"),
         "Element file: study.load.case is not \"patch test\", \"end shear\", \"end moment\", \"cook\" or \"tension\""},
        {with("load", "heavy"), "Element file: study.load is not an object"},
    };
    for (const auto& [bytes, message] : cases) {
        // Stays "(read)" if nothing is thrown, so a broken file that is accepted shows up as a
        // mismatch. An exception of another type leaves the loop and fails the test.
        std::string got = "(read)";
        try {
            readElementFile(bytes);
        } catch (const EInvalidElementFile& e) {
            got = e.what();
        }
        EXPECT_EQ(got, message);
    }
}

// The report of Cook's membrane with QM6: every node's (u, v), 4 Gauss
// points an element with their stresses, and v at (48, 52), 23.02 as
// published for 4 x 4 QM6 elements.
TEST(Report, ASolvedStudyAsJson) {
    const ElementRecord record = cook();
    const QJsonObject report = jsonOf(reportOf(record));
    EXPECT_EQ(report["displacements"].toArray().size(), qsizetype(record.mesh->nodes.size()));
    const QJsonArray gauss = report["gauss"].toArray();
    // An assertion that stops the test, because gauss[5] below needs the entries to exist: 16
    // elements with 4 points make 64.
    ASSERT_EQ(gauss.size(), 16 * 4);
    // Points are listed element by element and elements count from 0, so entries 4 to 7 belong to
    // element 1.
    EXPECT_EQ(gauss[5].toObject()["element"].toInt(), 1);
    EXPECT_EQ(gauss[5].toObject()["stress"].toArray().size(), 3);
    const QJsonObject figures = report["figures"].toObject();
    EXPECT_NEAR(figures["point"].toArray()[1].toDouble(), 23.02, 0.02);
    // The tolerance can be this tight because the ratio is compared with the report's own v, not
    // with the rounded published figure.
    EXPECT_NEAR(figures["ratio"].toDouble(), figures["point"].toArray()[1].toDouble() / 23.96, 1e-12);
    // The support answers the upward shear of 1 with -1, as equilibrium demands.
    EXPECT_NEAR(figures["reaction"].toArray()[1].toDouble(), -1, 1e-9);
    EXPECT_FALSE(figures.contains("patchError")) << "not the patch test";
}

TEST(Report, AFileThatGivesNoReportSaysWhy) {
    ElementRecord noStudy = cook();
    noStudy.study.reset();
    ElementRecord unheld = cook();
    unheld.mesh->sets.erase("clamped");
    ElementRecord single;
    // With only a kind set, this record has no mesh and no study either. The message expected is
    // the one about the single element, so that check must come before the one for a study.
    single.kind = &FourNodeQuad;
    const std::pair<ElementRecord, std::string> cases[] = {
        {noStudy, "the element file's mesh has no study to solve"},
        {unheld, "the study cannot be posed: the mesh has no support: its set \"clamped\" is missing or empty"},
        {single, "the element file holds a single element, not a mesh to solve"},
    };
    for (const auto& [record, message] : cases) {
        std::string got = "(reported)";
        try {
            reportOf(record);
        } catch (const std::runtime_error& e) {
            got = e.what();
        }
        EXPECT_EQ(got, message);
    }
}

}  // namespace
