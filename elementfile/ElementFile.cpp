/*
 * Turns an ElementRecord into JSON bytes and back, and moves those bytes to and from disk. Reading
 * goes from a size check on the raw bytes through the JSON parse to the fields, each checked
 * before the record takes it; the first bad one throws, so no half-filled record is returned.
 * Version 1 carries a kind with its nodes, version 2 a mesh and perhaps a study, whose fields are
 * handled by their own readers and writers. The view's size is read before any node, because it
 * bounds where nodes may lie. The embedded picture is decoded by whatever decoder the caller
 * passes.
 */
#include "ElementFile.h"

#include "JsonFields.h"
#include "MeshFields.h"
#include "StudyFields.h"
#include "PictureError.h"
#include "PictureFile.h"
#include "PngDecoder.h"
#include "WholeFile.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

using namespace element_file_fields;

std::vector<std::uint8_t> elementFileBytes(const ElementRecord& record) {
    QJsonArray nodes;
    for (const TPoint& p : record.nodes) nodes.append(QJsonArray{p.X, p.Y});
    QJsonValue reference;
    switch (record.reference) {
        case ReferencePattern::Empty: reference = "empty"; break;
        case ReferencePattern::Grid: reference = "grid"; break;
        case ReferencePattern::Picture: {
            const std::vector<std::uint8_t> png = encodePng(record.picture);
            // The size is given because PNG data contains zero bytes, which would end a C string
            // early. Base64 then makes it plain ASCII that JSON can hold.
            const QByteArray bytes(reinterpret_cast<const char*>(png.data()), qsizetype(png.size()));
            reference = QJsonObject{{"png", QString::fromLatin1(bytes.toBase64())}, {"bitmap", record.pictureIsBitmap}};
            break;
        }
    }
    // The fields both versions share; those that depend on the version are inserted below.
    QJsonObject file{
        {"format", ElementFileFormat},
        {"view", QJsonObject{{"width", record.viewWidth}, {"height", record.viewHeight}}},
        {"reference", reference},
        {"aids", QJsonObject{{"jacobian", record.jacobian}, {"naturalLines", record.naturalLines}, {"nodeNumbers", record.nodeNumbers}}},
        {"transformed", record.transformed},
    };
    // The version follows from the record's content: a mesh makes it 2, and kind, nodes and placed
    // are left out.
    if (record.mesh) {
        file.insert("version", 2);
        file.insert("mesh", meshJson(*record.mesh, record.viewWidth));
        // A study is written only beside a mesh, since it is expressed with the unit of that
        // mesh's frame.
        if (record.study) file.insert("study", studyJson(*record.study, record.mesh->frame.unit));
    } else {
        file.insert("version", 1);
        file.insert("kind", nameOf(record.kind));
        file.insert("nodes", nodes);
        file.insert("placed", record.placed);
    }
    const QByteArray json = QJsonDocument(file).toJson(QJsonDocument::Indented);
    return {json.begin(), json.end()};
}

namespace {

// The kind's table of nodes, each a pair of integers inside the view.
void readNodes(const QJsonObject& file, ElementRecord& record) {
    const QJsonValue nodes = field(file, "nodes", "");
    const int count = record.kind->nodeCount();
    // An exact count, which makes every index below valid: a kind of four nodes refuses lists of
    // three and of five. The kind must be in the record before this runs.
    if (!nodes.isArray() || nodes.toArray().size() != count) bad(QString("nodes is not a list of %1 nodes").arg(count));
    for (int k = 0; k < count; ++k)
        record.nodes.push_back(nodeIn(nodes.toArray().at(k), record.viewWidth, record.viewHeight, QString("nodes[%1]").arg(k)));
}

// The reference pattern: empty, the grid, or a picture as a PNG file.
void readReference(const QJsonObject& file, const EmbeddedPngDecoder& decodePng, ElementRecord& record) {
    const QJsonValue reference = field(file, "reference", "");
    if (reference == "empty") {
        record.reference = ReferencePattern::Empty;
    } else if (reference == "grid") {
        record.reference = ReferencePattern::Grid;
    } else if (reference.isObject()) {
        const QJsonObject picture = reference.toObject();
        const QJsonValue png = field(picture, "png", "reference.");
        if (!png.isString()) bad("reference.png is not a string");
        const QByteArray base64 = png.toString().toLatin1();
        // Without this option Qt skips characters that are not base64 and decodes the rest, so a
        // damaged string would pass as different bytes.
        const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) bad("reference.png is not base64");
        const QByteArray& pngBytes = *decoded;
        // Only a picture the decoder rejects is reported as a bad field; any other exception
        // passes to the caller unchanged.
        try {
            record.picture = decodePng({reinterpret_cast<const std::uint8_t*>(pngBytes.data()), std::size_t(pngBytes.size())});
        } catch (const EInvalidGraphic& e) {
            bad(QString("reference.png is not a picture (%1)").arg(e.what()));
        }
        record.pictureIsBitmap = booleanField(picture, "bitmap", "reference.");
        record.reference = ReferencePattern::Picture;
        // A bitmap has no transparency; the PNG decoder always gives alpha.
        if (record.pictureIsBitmap) record.picture.alpha.clear();
    } else {
        bad("reference is not \"grid\", \"empty\" or a picture");
    }
}

// The length of the file's longest string, quotes included: its picture, if
// it has one. A string ends at a quote no backslash escapes.
std::size_t longestString(std::span<const std::uint8_t> bytes) {
    std::size_t longest = 0;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        if (bytes[k] != '"') continue;
        // Moves past the opening quote, or the loop below would stop on it at once. A backslash
        // steps over two bytes, so an escaped quote does not end the string.
        const std::size_t start = k++;
        while (k < bytes.size() && bytes[k] != '"') k += bytes[k] == '\\' ? 2 : 1;
        // For the seven bytes "ab\"c" k stops at 6 and the length is 6 - 0 + 1 = 7. An unclosed
        // string, or a backslash as the last byte, carries k past the end; the min brings it back
        // to the last byte.
        longest = std::max(longest, std::min(k, bytes.size() - 1) - start + 1);
    }
    return longest;
}

// Refused before parsing: a file larger than any the program writes would
// only take the memory and time of the numbers it holds.
void checkSize(std::span<const std::uint8_t> bytes) {
    // Never more than the file's size, so the subtractions below cannot wrap around. A file of 100
    // MB whose longest string takes 90 MB counts as 10 MB of text.
    const std::size_t picture = longestString(bytes);
    auto megabytes = [](std::uintmax_t size) { return QString::number(double(size) / (1024 * 1024), 'f', 1); };
    if (bytes.size() - picture > LargestText)
        bad(QString("%1 MB besides its picture, more than the %2 MB an element file can need")
                .arg(megabytes(bytes.size() - picture), megabytes(LargestText)));
    if (picture > LargestPictureText)
        bad(QString("a string of %1 MB, more than the %2 MB the largest picture takes")
                .arg(megabytes(picture), megabytes(LargestPictureText)));
}

}  // namespace

DecodedImage decodeEmbeddedPng(std::span<const std::uint8_t> png) { return ::decodePng(png, "PNG"); }

// Throws at the first field that fails, so the order of the reads decides which one the message
// names.
ElementRecord readElementFile(std::span<const std::uint8_t> bytes, const EmbeddedPngDecoder& decodePng) {
    checkSize(bytes);
    QJsonParseError error;
    // fromRawData wraps the caller's bytes without copying them, so a large picture is not held
    // twice as text; the bytes must stay alive during the parse.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())), &error);
    if (error.error != QJsonParseError::NoError)
        bad(QString("not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
    if (!document.isObject()) bad("not a JSON object");
    const QJsonObject file = document.object();

    // toString gives an empty string for a value that is not a string, so a number here is refused
    // by the same comparison.
    if (field(file, "format", "").toString() != ElementFileFormat) bad(QString("format is not \"%1\"").arg(ElementFileFormat));
    // The wide upper limit lets a later version reach its own message: 3 passes here and is
    // refused as newer on the next test, while 0 fails here.
    const int version = integerField(file, "version", 1, 1 << 30);
    if (version > ElementFileVersion)
        bad(QString("version %1 is newer than this program reads (%2)").arg(version).arg(ElementFileVersion));

    ElementRecord record;
    const QJsonObject view = objectField(file, "view");
    record.viewWidth = integerField(view, "width", 1, LargestView);
    record.viewHeight = integerField(view, "height", 1, LargestView);
    // The version is 1 or 2 by now, so the other branch is version 1.
    if (version == 2) {
        // Read before the mesh although it belongs to it: a mesh without model coordinates takes
        // its unit from the study's pixel, or 1.0 where there is no study.
        std::optional<StudyRead> study;
        if (file.contains("study")) {
            // The study may be absent, but a "study" that is present as null or a list is refused,
            // not ignored.
            if (!file.value("study").isObject()) bad("study is not an object");
            study = readStudy(file.value("study").toObject());
        }
        record.mesh = readMesh(file, record.viewWidth, record.viewHeight, study ? study->pixel : 1.0);
        if (study) record.study = study->study;
    } else {
        record.kind = kindField(file, "");
        readNodes(file, record);
        // Needs the kind just read: the count may run from 0, nothing placed, to the whole table.
        record.placed = integerField(file, "placed", 0, record.kind->nodeCount());
    }

    // Comes after the nodes or the mesh, so a file with a bad one is refused before its picture is
    // decoded.
    readReference(file, decodePng, record);

    // The aids are required in both versions; a missing one is an error and does not fall back to
    // the record's default.
    const QJsonObject aids = objectField(file, "aids");
    record.jacobian = booleanField(aids, "jacobian", "aids.");
    record.naturalLines = booleanField(aids, "naturalLines", "aids.");
    record.nodeNumbers = booleanField(aids, "nodeNumbers", "aids.");
    record.transformed = booleanField(file, "transformed", "");
    return record;
}

// The bytes are complete before any writing starts, so a failure to encode the picture leaves the
// file at `path` untouched.
void saveElementFile(const std::string& path, const ElementRecord& record) { saveWholeFile(path, elementFileBytes(record)); }

void saveWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // A failed write is rethrown as the error reading throws too, with the path added, so callers
    // can handle both in one place.
    try {
        writeWholeFile(path, bytes);
    } catch (const WriteFailure& failure) {
        throw EInvalidElementFile("Cannot save \"" + path + "\": " + failure.what());
    }
}

ElementRecord openElementFile(const std::string& path, const EmbeddedPngDecoder& decodePng) {
    // Asked before the file is opened, so a folder is refused as what it is.
    PictureFile::checkIsFile(path);
    const PictureFile file(path);
    ElementRecord record = readElementFile(file.bytes(), decodePng);
    // Comes last, to cover the whole time the bytes were being parsed and decoded; the record is
    // returned only if this check passes.
    file.checkUnchanged();
    return record;
}
