#pragma once

#include <QByteArray>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace vexa::platform::media {

// AMF0 values as Qt variants: number -> double, boolean -> bool, string and long string -> QString,
// object and ECMA array -> QVariantMap, strict array -> QVariantList, date -> QDateTime (UTC),
// null and undefined -> an invalid QVariant. Encoding follows the same table; a QVariantMap is
// written as an anonymous object, an integer as a number.
class Amf0 {
public:
    static void write(QByteArray& out, const QVariant& value);
    static QByteArray encode(const QVariantList& values);
    // Writes an ECMA array (what metadata carries) instead of an object.
    static void writeEcmaArray(QByteArray& out, const QVariantMap& map);

    // Reads every value of the buffer; nullopt when a value is cut short or malformed.
    static std::optional<QVariantList> decodeAll(const QByteArray& data);

    // Reads one value at `pos`, moving `pos` past it.
    static std::optional<QVariant> read(const QByteArray& data, int& pos);

private:
    static std::optional<QVariant> readValue(const QByteArray& data, int& pos, int depth);
    static std::optional<QString> readShortString(const QByteArray& data, int& pos);
    static std::optional<QVariantMap> readProperties(const QByteArray& data, int& pos, int depth);
};

} // namespace vexa::platform::media
