#pragma once

// An element file's bytes as a JSON object and back, for the file tests.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline QJsonObject jsonOf(const Bytes& bytes) {
    return QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))).object();
}
inline Bytes bytesOf(const QJsonObject& object) {
    const QByteArray json = QJsonDocument(object).toJson();
    return {json.begin(), json.end()};
}
