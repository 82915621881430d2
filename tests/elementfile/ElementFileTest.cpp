// Element files: what they hold, read back exactly; every bad field named;
// saving whole or not at all.

#include "ElementFile.h"
#include "JsonBytes.h"
#include "support/FileBytes.h"
#include "support/FullDisk.h"
#include "support/ScratchFolder.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// A complete single element with a picture as its pattern. It is the good record that the tests
// below save as it is or change in one place. It sets neither a mesh nor a study, and two of its
// three aids stay at their default, false.
ElementRecord curvedEight() {
    ElementRecord r;
    r.kind = &EightNodeQuad;
    r.nodes = {{-150, -140}, {0, -172}, {150, -130}, {130, 0}, {162, 142}, {0, 108}, {-160, 150}, {-108, 0}};
    r.placed = 8;
    r.viewWidth = 400;
    r.viewHeight = 400;
    r.reference = ReferencePattern::Picture;
    r.picture.width = 3;
    r.picture.height = 2;
    // Six colours for 3 x 2 pixels; the list's length must equal width times height. 0x123456 and
    // 0xABCDEF have three different bytes each, so swapped colour channels would show up on
    // reading back.
    r.picture.pixels = PixelVector{clRed, clBlue, 0x123456, 0xABCDEF, clWhite, clBlack};
    r.naturalLines = true;
    r.transformed = true;
    return r;
}


TEST(ElementFile, HoldsTheDocumentedFields) {
    const QJsonObject file = jsonOf(elementFileBytes(curvedEight()));
    EXPECT_EQ(file["format"].toString(), "isoparametric element");
    EXPECT_EQ(file["version"].toInt(), 1);
    EXPECT_EQ(file["kind"].toString(), "eight-node");
    EXPECT_EQ(file["nodes"].toArray().size(), 8);
    // The second node is checked by value, which fixes the order within a pair, x before y, and
    // keeps the negative sign.
    EXPECT_EQ(file["nodes"].toArray().at(1).toArray(), QJsonArray({0, -172}));
    EXPECT_EQ(file["placed"].toInt(), 8);
    EXPECT_EQ(file["view"].toObject(), QJsonObject({{"width", 400}, {"height", 400}}));
    EXPECT_TRUE(file["reference"].toObject()["png"].isString());
    EXPECT_EQ(file["reference"].toObject()["bitmap"].toBool(), true);
    // Whole objects are compared, so an extra aid in the file fails the test just as a missing or
    // wrong one does.
    EXPECT_EQ(file["aids"].toObject(), QJsonObject({{"jacobian", false}, {"naturalLines", true}, {"nodeNumbers", false}}));
    EXPECT_EQ(file["transformed"].toBool(), true);
    // The embedded picture is a PNG file.
    const QByteArray png = QByteArray::fromBase64(file["reference"].toObject()["png"].toString().toLatin1());
    // These are the eight signature bytes that open a PNG file. None of them is zero, so the C
    // string carries the full signature.
    EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
}

TEST(ElementFile, ReadsBackWhatWasWritten) {
    // A partly placed element: two nodes are set, and the other two keep (0, 0) as table entries
    // that must still be written. Its view is 500 pixels wide, so a reader that assumed 400 would
    // be noticed.
    ElementRecord four;
    four.nodes = {{-100, -90}, {120, -100}, {0, 0}, {0, 0}};
    four.placed = 2;
    four.viewWidth = 500;
    four.viewHeight = 500;
    four.reference = ReferencePattern::Grid;
    four.jacobian = four.nodeNumbers = true;
    ElementRecord icon = curvedEight();
    icon.pictureIsBitmap = false;
    // One alpha value for each of the six pixels, with both ends of the range, 0 and 255. Since
    // the picture is no longer a bitmap, the flag and the alpha must both survive the PNG.
    icon.picture.alpha = {0, 10, 20, 128, 255, 255};
    ElementRecord empty = four;
    empty.reference = ReferencePattern::Empty;
    // Between them the four records cover the three patterns, a picture with and without alpha,
    // and a full and a partial placement.
    for (const ElementRecord& saved : {curvedEight(), four, icon, empty}) {
        const ElementRecord read = readElementFile(elementFileBytes(saved));
        EXPECT_EQ(read.kind, saved.kind);
        EXPECT_EQ(read.nodes, saved.nodes);
        EXPECT_EQ(read.placed, saved.placed);
        EXPECT_EQ(read.viewWidth, saved.viewWidth);
        EXPECT_EQ(read.viewHeight, saved.viewHeight);
        EXPECT_EQ(read.reference, saved.reference);
        EXPECT_EQ(read.pictureIsBitmap, saved.pictureIsBitmap);
        EXPECT_EQ(read.picture.width, saved.picture.width);
        EXPECT_TRUE(read.picture.pixels == saved.picture.pixels);
        EXPECT_EQ(read.picture.alpha, saved.picture.alpha);
        EXPECT_EQ(std::tuple(read.jacobian, read.naturalLines, read.nodeNumbers, read.transformed),
                  std::tuple(saved.jacobian, saved.naturalLines, saved.nodeNumbers, saved.transformed));
    }
}

// Turns a refusal into its message, and a successful read into "(read)", which no case below
// expects. Only EInvalidElementFile is caught: any other exception escapes and fails the test, so
// a reader that lets a foreign error through is noticed too.
std::string errorOf(const Bytes& bytes) {
    try {
        readElementFile(bytes);
    } catch (const EInvalidElementFile& e) {
        return e.what();
    }
    return "(read)";
}

// Each broken file names the first field that is wrong.
TEST(ElementFile, NamesTheFirstBadField) {
    const QJsonObject good = jsonOf(elementFileBytes(curvedEight()));
    // Changes one field in a copy of the good file. An undefined value removes the key instead,
    // which is how the cases for missing fields are made.
    auto with = [&](const char* key, const QJsonValue& value) {
        QJsonObject o = good;
        if (value.isUndefined())
            o.remove(key);
        else
            o[key] = value;
        return bytesOf(o);
    };
    // 65 MB of numbers in a field no reader looks at: refused by its size
    // before it is parsed, which would take seconds and gigabytes.
    auto withNumbers = [&] {
        // The pop takes off the object's closing brace, so that the new field lands inside the
        // object; the brace is put back at the end. This relies on bytesOf ending its output with
        // that brace.
        Bytes bytes = bytesOf(good);
        bytes.pop_back();
        const std::string numbers = ", \"unknown\": [0";
        bytes.insert(bytes.end(), numbers.begin(), numbers.end());
        // Each round adds two bytes, a comma and a zero. 65 x 1024 x 1024 / 2 rounds therefore
        // give 68157440 bytes, which is the 65.0 MB named in the message.
        for (std::size_t k = 0; k < 65 * 1024 * 1024 / 2; ++k) bytes.insert(bytes.end(), {',', '0'});
        bytes.insert(bytes.end(), {']', '}'});
        return bytes;
    };
    QJsonArray nodes = good["nodes"].toArray();
    // Replaces node k in a copy of the list, so the list keeps its 8 entries and only the node
    // itself can be at fault.
    auto nodesWith = [&](int k, const QJsonValue& node) {
        QJsonArray n = nodes;
        n[k] = node;
        return n;
    };
    struct Case {
        const char* what;
        Bytes bytes;
        const char* message;
    };
    // Pairs of cases mark where one check ends and the next begins. A node at 1e9 is a whole
    // number that fits an int, so it is refused for its place, while 1e300 fits no int and is
    // refused as a number. Likewise "*" is no base64 at all, whereas "AAAA" decodes to three bytes
    // that are not a PNG. Placed is 9 where the table has 8 nodes, the first value past its range.
    const Case cases[] = {
        {"not JSON", Bytes{'{', 'x'}, "Element file: not JSON"},
        {"a list", Bytes{'[', ']'}, "Element file: not a JSON object"},
        {"another format", with("format", "png"), "Element file: format is not \"isoparametric element\""},
        {"a newer version", with("version", 3), "Element file: version 3 is newer than this program reads (2)"},
        {"a fractional version", with("version", 1.5), "Element file: version is not a whole number from 1 to 1073741824"},
        {"an unknown kind", with("kind", "ten-node"), "Element file: kind is not \"four-node\", \"eight-node\" or \"nine-node\""},
        {"no nodes", with("nodes", QJsonValue::Undefined), "Element file: nodes is missing"},
        {"too few nodes", with("nodes", QJsonArray{QJsonArray{1, 2}}), "Element file: nodes is not a list of 8 nodes"},
        {"a node of text", with("nodes", nodesWith(3, "1, 2")), "Element file: nodes[3] is not a pair of integers"},
        {"a node of three", with("nodes", nodesWith(3, QJsonArray{1, 2, 3})), "Element file: nodes[3] is not a pair of integers"},
        {"a fractional node", with("nodes", nodesWith(0, QJsonArray{1.5, 2})), "Element file: nodes[0] is not a pair of integers"},
        {"a node far away", with("nodes", nodesWith(5, QJsonArray{1e9, 2})), "Element file: nodes[5] lies outside the view"},
        {"a node of 1e300", with("nodes", nodesWith(5, QJsonArray{1e300, 2})), "Element file: nodes[5] is not a pair of integers"},
        {"placed past the table", with("placed", 9), "Element file: placed is not a whole number from 0 to 8"},
        {"a view of no size", with("view", QJsonObject{{"width", 0}, {"height", 400}}),
         "Element file: width is not a whole number from 1 to 16384"},
        {"a view of text", with("view", "400 x 400"), "Element file: view is not an object"},
        {"an unknown pattern", with("reference", "stripes"), "Element file: reference is not \"grid\", \"empty\" or a picture"},
        {"a picture not in base64", with("reference", QJsonObject{{"png", "*"}, {"bitmap", true}}),
         "Element file: reference.png is not base64"},
        {"a picture that is no PNG", with("reference", QJsonObject{{"png", "AAAA"}, {"bitmap", true}}),
         "Element file: reference.png is not a picture (PNG: cannot read the PNG image"},
        {"aids of text", with("aids", "all"), "Element file: aids is not an object"},
        {"an aid of a number", with("aids", QJsonObject{{"jacobian", 1}, {"naturalLines", true}, {"nodeNumbers", true}}),
         "Element file: aids.jacobian is not true or false"},
        {"no transformed", with("transformed", QJsonValue::Undefined), "Element file: transformed is missing"},
        {"65 MB of numbers", withNumbers(), "Element file: 65.0 MB besides its picture, more than the 64.0 MB an element file can need"},
    };
    for (const Case& c : cases) {
        // rfind with position 0 only tests whether the message starts with the expected text. What
        // follows is left free, such as the rest of the PNG reader's reason after the opening
        // bracket.
        const std::string message = errorOf(c.bytes);
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.what << ": " << message;
    }
    // Deep nesting and every prefix of a good file are refused, never a crash.
    EXPECT_NE(errorOf(Bytes(100000, '[')), "(read)");
    const Bytes file = elementFileBytes(curvedEight());
    // Lengths 0, 7, 14 and so on are tried, always shorter than the file, so the complete file is
    // never among them. Only the refusal is checked, because the message depends on where the cut
    // falls.
    for (std::size_t n = 0; n < file.size(); n += 7) EXPECT_NE(errorOf(Bytes(file.begin(), file.begin() + std::ptrdiff_t(n))), "(read)") << n;
}

// A save goes to a temporary file that replaces the old one only once it is
// complete; one that cannot be made leaves the old file as it was.
TEST(ElementFile, SavesWholeOrNotAtAll) {
    const std::string path = scratchPath("saved.isoel");
    saveElementFile(path, curvedEight());
    const Bytes first = readFileBytes(path);
    // What lands on the disk must be byte for byte what elementFileBytes returns, so encoding one
    // record twice must also give the same bytes.
    EXPECT_EQ(first, elementFileBytes(curvedEight()));
    EXPECT_EQ(openElementFile(path).nodes, curvedEight().nodes);

    // Over a folder, and into a "folder" that is a file: both fail, naming the path.
    const std::string folder = scratchPath("folder.isoel");
    std::filesystem::create_directories(folder);
    // The first target exists but is a folder, so no file can replace it. The second has the
    // regular file just saved as its parent, so nothing can be created inside it.
    for (const std::string& target : {folder, path + "/inside.isoel"}) {
        try {
            saveElementFile(target, curvedEight());
            // ADD_FAILURE neither returns nor throws, so the second target is still tried after a
            // failure on the first.
            ADD_FAILURE() << "saved to " << target;
        } catch (const EInvalidElementFile& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Cannot save \"" + target + "\": ", 0), 0u) << e.what();
        }
    }
    // The failed saves must not have touched the earlier file, although one of them used its path
    // as a folder.
    EXPECT_EQ(readFileBytes(path), first);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // Only the saved file is left: no temporary file beside it.
    int files = 0;
    // A name counts once, even if it both ends in .isoel and contains "saved". The second test is
    // there to catch a leftover named after its target with another ending. The total holds only
    // while nothing else in the scratch folder matches.
    for (const auto& entry : std::filesystem::directory_iterator(scratchFolder()))
        files += entry.path().extension() == ".isoel" || entry.path().filename().string().find("saved") != std::string::npos;
    EXPECT_EQ(files, 2);  // saved.isoel and folder.isoel

    // A folder, and a file that is not there, are refused when opened.
    EXPECT_THROW(openElementFile(folder), std::exception);
    // Opening may fail with any standard exception here; neither its type nor its text is fixed by
    // this test.
    EXPECT_THROW(openElementFile(scratchPath("missing.isoel")), std::exception);
}

// A small file saved onto a full disk once left an empty file and said it
// was saved: the disk's reason is said, and the old file is kept.
TEST(ElementFile, ASaveOntoAFullDiskSaysWhyAndKeepsTheOldFile) {
    FullDisk disk;
    // Where a full disk cannot be set up, the test is skipped with the reason. GTEST_SKIP returns,
    // so nothing below runs against a disk that is not full.
    if (!disk.skipReason.empty()) GTEST_SKIP() << disk.skipReason;
    try {
        saveElementFile(disk.oldFile(), curvedEight());
        ADD_FAILURE() << "saved onto a full disk";
    } catch (const EInvalidElementFile& e) {
        // The whole message is compared, not just its start, so the system's own words for a full
        // disk must come through unchanged.
        EXPECT_EQ(std::string(e.what()), "Cannot save \"" + disk.oldFile() + "\": No space left on device");
    }
    const Bytes old = readFileBytes(disk.oldFile());
    // The old content is compared as text; an empty or half-written file would differ from it.
    EXPECT_EQ(std::string(old.begin(), old.end()), FullDisk::OldText);
}

// Version 2 holds a mesh: its nodes, their reference layout, its elements
// and its sets come back as they were saved, and a single element is still
// written as version 1.
TEST(ElementFile, AMeshComesBackAsItWasSaved) {
    // The record still carries the single element's kind, nodes and placed count. Setting the mesh
    // must make the writer leave those out.
    ElementRecord record = curvedEight();
    Mesh mesh = structuredMesh(EightNodeQuad, 2, 1);
    // A third has no finite binary or decimal form. The exact comparison of the meshes below
    // therefore passes only if numbers are written with enough digits to give back the same
    // double.
    mesh.nodes[3].y += 1.0 / 3;  // a model of any doubles
    mesh.reference[2].x = 1.0 / 3;  // a layout of any doubles
    // The sets cover several nodes, one node and none: an empty set must come back as a set and
    // not vanish. In the file they are the keys of an object, and QJsonObject keeps its keys
    // sorted; the names here are already in that order.
    mesh.sets = {{"clamped", {0, 5, 8}}, {"loaded", {4}}, {"none", {}}};
    record.mesh = mesh;
    const Bytes bytes = elementFileBytes(record);
    const QJsonObject json = jsonOf(bytes);
    EXPECT_EQ(json["version"].toInt(), 2);
    EXPECT_FALSE(json.contains("kind") || json.contains("nodes") || json.contains("placed"));
    const ElementRecord read = readElementFile(bytes);
    // An ASSERT, because the next line dereferences the mesh.
    ASSERT_TRUE(read.mesh);
    EXPECT_EQ(*read.mesh, mesh);
    EXPECT_EQ(read.reference, record.reference);
    EXPECT_EQ(read.transformed, record.transformed);
    // The version follows from the content: the same record without a mesh is written as 1, not as
    // the newest version.
    EXPECT_EQ(jsonOf(elementFileBytes(curvedEight()))["version"].toInt(), 1);
}

// A mesh written before the model had coordinates of its own holds its
// view's pixels and the study's length of a unit: the model is those pixels
// at that length, and a file written now holds both, the model as it is.
TEST(ElementFile, AMeshOfPixelsOnlyIsReadAtItsStudysUnit) {
    ElementRecord record = curvedEight();
    // At 800 pixels the view has twice as many pixels as the 400 that a unit is measured by. A
    // pixel count and a count of units thus differ by a factor of 2, and a reader that ignored the
    // view's size would be found out.
    record.viewWidth = record.viewHeight = 800;
    record.mesh = structuredMesh(FourNodeQuad, 2, 1);
    // Node 4 is the middle one of the upper row. Its x is 0.123456789 / 0.01 x 2 = 24.69 pixels, a
    // fraction that the list of whole pixels cannot hold, so only the model keeps the exact place.
    record.mesh->nodes[4] = {0.123456789, 1};  // between the pixels of the view
    record.study = Study{};
    QJsonObject json = jsonOf(elementFileBytes(record));
    EXPECT_EQ(json["mesh"].toObject()["nodes"].toArray()[4].toArray(), (QJsonArray{25, 200})) << "0.1235 / 0.01 x 2, the nearest pixel";
    EXPECT_DOUBLE_EQ(json["study"].toObject()["pixel"].toDouble(), 0.01);
    QJsonObject mesh = json["mesh"].toObject();
    // With the model gone, the reader has only the pixel list and the study's unit to work from.
    mesh.remove("model");
    json["mesh"] = mesh;
    QJsonObject study = json["study"].toObject();
    // 0.5 replaces the 0.01 that was written, so the frame read back can only have got its unit
    // from the study.
    study["pixel"] = 0.5;
    json["study"] = study;
    const ElementRecord read = readElementFile(bytesOf(json));
    ASSERT_TRUE(read.mesh);
    EXPECT_EQ(read.mesh->frame, (MeshFrame{{0, 0}, 0.5}));
    // Node 4 was rounded to pixel (25, 200), so it comes back at (6.25, 50). The fraction lost in
    // rounding stays lost.
    EXPECT_EQ(read.mesh->nodes[4], (MappedPoint{25 * 0.25, 200 * 0.25})) << "a pixel of an 800-pixel view is 0.5 x 400 / 800 long";
    EXPECT_EQ(read.mesh->nodes[0], (MappedPoint{-200 * 0.25, -200 * 0.25}));
    json.remove("study");
    // With a unit of 1, a pixel of this view is 1 x 400 / 800 = 0.5 long, so (25, 200) becomes
    // (12.5, 100).
    EXPECT_EQ(readElementFile(bytesOf(json)).mesh->nodes[4], (MappedPoint{12.5, 100})) << "without a study a unit is 1 long";
}

// Each broken mesh names its first bad field.
TEST(ElementFile, NamesTheFirstBadFieldOfAMesh) {
    ElementRecord record = curvedEight();
    record.mesh = structuredMesh(FourNodeQuad, 2, 1);  // nodes 0 .. 5
    const QJsonObject good = jsonOf(elementFileBytes(record));
    // Changes or removes one field of the mesh. toObject gives a copy, so the edited mesh has to
    // be put back into the file's object before that is written out.
    auto withMesh = [&](const char* key, const QJsonValue& value) {
        QJsonObject o = good, mesh = good["mesh"].toObject();
        if (value.isUndefined())
            mesh.remove(key);
        else
            mesh[key] = value;
        o["mesh"] = mesh;
        return bytesOf(o);
    };
    const QJsonArray nodes = good["mesh"].toObject()["nodes"].toArray();
    const QJsonArray reference = good["mesh"].toObject()["reference"].toArray();
    QJsonArray farNode = nodes, shortReference = reference, textReference = reference;
    // A coordinate counts from the view's centre, and 401 exceeds the room allowed in a view of
    // 400 pixels.
    farNode[2] = QJsonArray{401, 0};
    shortReference.removeLast();
    textReference[1] = "here";
    const QJsonObject model = good["mesh"].toObject()["model"].toObject();
    auto modelWith = [&](const char* key, const QJsonValue& value) {
        QJsonObject m = model;
        m[key] = value;
        return m;
    };
    // The other two lists are copied before farModel is changed, so each starts from the good
    // model and carries a single error.
    QJsonArray farModel = model["nodes"].toArray(), textModel = farModel, shortModel = farModel;
    farModel[4] = QJsonArray{4.01, 0};  // a unit is 0.01: 401 pixels out, past the room a 400-pixel view has
    textModel[0] = QJsonArray{"x", 0};
    shortModel.removeLast();
    const QJsonObject element0 = good["mesh"].toObject()["elements"].toArray()[0].toObject();
    // The good element stays first and the broken one follows it. The messages must therefore say
    // elements[1], which shows that the reader counts and does not just name the first.
    auto elementsWith = [&](const QJsonValue& e) { return QJsonArray{element0, e}; };
    struct Case {
        const char* what;
        Bytes bytes;
        const char* message;
    };
    QJsonObject noMesh = good;
    noMesh.remove("mesh");
    // The indices sit right at the limits. With six nodes, 6 is the first index past the list,
    // while the repeated 1 is in range and is refused only for being named twice. Four indices
    // would suit a four-node element but are too few for the eight-node kind named beside them. In
    // the set [1, -1] the first entry is good, so the message names position 1. A unit of 1e308 is
    // still a finite double, so it is the range check that refuses it.
    const Case cases[] = {
        {"no mesh", bytesOf(noMesh), "Element file: mesh is missing"},
        {"no nodes", withMesh("nodes", QJsonValue::Undefined), "Element file: mesh.nodes is missing"},
        {"no nodes at all", withMesh("nodes", QJsonArray{}), "Element file: mesh.nodes is not a list of 1 to 16641 nodes"},
        {"a node outside", withMesh("nodes", farNode), "Element file: mesh.nodes[2] lies outside the view"},
        {"a reference short of a point", withMesh("reference", shortReference), "Element file: mesh.reference is not a list of one point a node"},
        {"a reference point of text", withMesh("reference", textReference),
         "Element file: mesh.reference[1] is not a pair of numbers on the reference square"},
        {"a model of text", withMesh("model", "here"), "Element file: mesh.model is not an object"},
        {"a unit of 0", withMesh("model", modelWith("unit", 0)), "Element file: mesh.model.unit is not a positive number between 1e-30 and 1e+30"},
        {"a unit of 1e308", withMesh("model", modelWith("unit", 1e308)),
         "Element file: mesh.model.unit is not a positive number between 1e-30 and 1e+30"},
        {"no centre", withMesh("model", modelWith("centre", QJsonArray{0})), "Element file: mesh.model.centre is not a pair of numbers"},
        {"a model short of a node", withMesh("model", modelWith("nodes", shortModel)), "Element file: mesh.model.nodes is not a list of one point a node"},
        {"a model node of text", withMesh("model", modelWith("nodes", textModel)), "Element file: mesh.model.nodes[0] is not a pair of numbers"},
        {"a model node outside", withMesh("model", modelWith("nodes", farModel)), "Element file: mesh.model.nodes[4] lies outside the view"},
        {"no elements", withMesh("elements", QJsonArray{}), "Element file: mesh.elements is not a list of 1 to 4096 elements"},
        {"an element of text", withMesh("elements", elementsWith("e")), "Element file: mesh.elements[1] is not an object"},
        {"an unknown kind", withMesh("elements", elementsWith(QJsonObject{{"kind", "six-node"}, {"nodes", QJsonArray{0, 1, 2, 3}}})),
         "Element file: mesh.elements[1].kind is not \"four-node\", \"eight-node\" or \"nine-node\""},
        {"too few nodes", withMesh("elements", elementsWith(QJsonObject{{"kind", "eight-node"}, {"nodes", QJsonArray{0, 1, 2, 3}}})),
         "Element file: mesh.elements[1].nodes is not a list of 8 node indices"},
        {"a node past the list", withMesh("elements", elementsWith(QJsonObject{{"kind", "four-node"}, {"nodes", QJsonArray{0, 1, 6, 3}}})),
         "Element file: mesh.elements[1].nodes[2] is not a node index from 0 to 5"},
        {"a node twice", withMesh("elements", elementsWith(QJsonObject{{"kind", "four-node"}, {"nodes", QJsonArray{0, 1, 1, 3}}})),
         "Element file: mesh.elements[1].nodes names node 1 twice"},
        {"no sets", withMesh("sets", QJsonValue::Undefined), "Element file: mesh.sets is missing"},
        {"a set of text", withMesh("sets", QJsonObject{{"clamped", "left"}}), "Element file: mesh.sets.clamped is not a list of node indices"},
        {"a set past the list", withMesh("sets", QJsonObject{{"loaded", QJsonArray{1, -1}}}),
         "Element file: mesh.sets.loaded[1] is not a node index from 0 to 5"},
    };
    for (const Case& c : cases) {
        const std::string message = errorOf(c.bytes);
        // As for the single element, only the start of the message is compared, and the loop goes
        // on after a mismatch so that each broken mesh is reported.
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.what << ": " << message;
    }
}

}  // namespace
