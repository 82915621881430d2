#pragma once

// What the element file's readers share: the kinds' names, the limits, and
// fields read with the first bad one named.

#include "ElementFile.h"
#include "Study.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <optional>

namespace element_file_fields {

// Larger views than any screen's; a node may lie anywhere in its view.
inline constexpr int LargestView = 16384;
// An element file is a few hundred bytes, a megabyte for the largest mesh
// with its study, and more only for its picture, one long base64 string.
// Parsing costs most for numbers (16 bytes of memory each), so the rest of
// the file is held to LargestText; the picture may take as much as a PNG of
// the largest picture, stored without compression, in base64 (4 bytes a
// pixel and a little more, times 4/3).
inline constexpr std::uintmax_t LargestText = 64ULL * 1024 * 1024;
inline constexpr std::uintmax_t LargestPictureText = 352ULL * 1024 * 1024;

[[noreturn]] inline void bad(const QString& what) { throw EInvalidElementFile(("Element file: " + what).toStdString()); }

inline const char* nameOf(const ElementKind* kind) {
    if (!kind) throw EInvalidElementFile("Element file: no name for the element's kind");
    return kind->fileName;
}

inline QJsonValue field(const QJsonObject& object, const QString& name, const QString& path) {
    const auto found = object.find(name);
    if (found == object.end()) bad(path + name + " is missing");
    return *found;
}

// A JSON number that is a whole number in [low, high].
inline std::optional<int> integerIn(const QJsonValue& value, long long low, long long high) {
    if (!value.isDouble()) return std::nullopt;
    const double v = value.toDouble();
    if (!(v >= double(low) && v <= double(high)) || std::floor(v) != v) return std::nullopt;
    return int(v);
}

// The element kind `object` names in its field "kind".
inline const ElementKind* kindField(const QJsonObject& object, const QString& path) {
    const QString name = field(object, "kind", path).toString();
    QStringList names;
    for (const ElementKind* kind : elementKinds()) {
        if (name == QLatin1String(kind->fileName)) return kind;
        names << QStringLiteral("\"%1\"").arg(QLatin1String(kind->fileName));
    }
    const QString last = names.takeLast();
    bad(path + "kind is not " + names.join(", ") + " or " + last);
}

inline double numberField(const QJsonObject& object, const QString& name, const QString& path) {
    const QJsonValue v = field(object, name, path);
    if (!v.isDouble() || !std::isfinite(v.toDouble())) bad(path + name + " is not a number");
    return v.toDouble();
}

// A number the solve carries (Study.h): positive, or with `anySign` 0 or of either sign.
inline double carriedField(const QJsonObject& object, const QString& name, const QString& path, bool anySign = false) {
    const double v = numberField(object, name, path);
    if (carried(v, anySign)) return v;
    bad(QString("%1%2 is not %3 between %4 and %5")
            .arg(path, name, anySign ? "0 or a number of a size" : "a positive number")
            .arg(SmallestStudyNumber)
            .arg(LargestStudyNumber));
}

// A node in centred coordinates: a pair of integers inside the view.
inline TPoint nodeIn(const QJsonValue& node, int viewWidth, int viewHeight, const QString& where) {
    const QJsonArray pair = node.toArray();
    const std::optional<int> x = pair.size() == 2 ? integerIn(pair.at(0), INT32_MIN, INT32_MAX) : std::nullopt;
    const std::optional<int> y = pair.size() == 2 ? integerIn(pair.at(1), INT32_MIN, INT32_MAX) : std::nullopt;
    if (!node.isArray() || !x || !y) bad(where + " is not a pair of integers");
    // Centred coordinates reach half the view's side each way; twice that
    // leaves room for a node dragged to the edge, and keeps every sum the
    // drawing makes far from overflowing.
    if (std::abs(*x) > viewWidth || std::abs(*y) > viewHeight) bad(where + " lies outside the view");
    return {*x, *y};
}

inline int integerField(const QJsonObject& object, const QString& name, long long low, long long high) {
    const std::optional<int> v = integerIn(field(object, name, ""), low, high);
    if (!v) bad(QString("%1 is not a whole number from %2 to %3").arg(name).arg(low).arg(high));
    return *v;
}

inline bool booleanField(const QJsonObject& object, const QString& name, const QString& path) {
    const QJsonValue v = field(object, name, path);
    if (!v.isBool()) bad(path + name + " is not true or false");
    return v.toBool();
}

inline QJsonObject objectField(const QJsonObject& object, const QString& name) {
    const QJsonValue v = field(object, name, "");
    if (!v.isObject()) bad(name + " is not an object");
    return v.toObject();
}

}  // namespace element_file_fields
