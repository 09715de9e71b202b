/*
 * Converts between Qt variants and big-endian AMF0 bytes, each value led by a marker byte that
 * tells what follows. Writing appends to the caller's buffer: write picks the marker from the
 * variant's type and recurses through putProperties for maps. Reading goes through readValue,
 * which recurses through readProperties, and both share one position in the buffer that moves
 * forward as bytes are consumed. Each read checks the remaining length first, and a failure at any
 * depth comes back as nullopt through all callers. No state is kept between calls.
 */
#include "platform/media/Amf0.h"

#include <QDateTime>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace vexa::platform::media {

namespace {

// The writer emits only part of this set; Undefined, Reference, Unsupported, XmlDocument and
// TypedObject are understood on reading only. ObjectEnd closes a property list and is refused
// where a value should start.
enum Marker : quint8 {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0a,
    Date = 0x0b,
    LongString = 0x0c,
    Unsupported = 0x0d,
    XmlDocument = 0x0f,
    TypedObject = 0x10,
};

// Nesting deeper than this is refused rather than followed: the data comes from the network.
constexpr int kMaxDepth = 32;

// 100 million days either side of 1970, the range of a script date.
constexpr double kMaxDateMs = 8.64e15;

void putU16(QByteArray& out, quint16 v) {
    char b[2];
    qToBigEndian(v, b);
    out.append(b, 2);
}
void putU32(QByteArray& out, quint32 v) {
    char b[4];
    qToBigEndian(v, b);
    out.append(b, 4);
}
// The bits are copied into an integer so that the byte swap works on the raw pattern: 1.0 goes out
// as 3f f0 followed by six zero bytes.
void putDouble(QByteArray& out, double d) {
    quint64 bits;
    std::memcpy(&bits, &d, 8);
    char b[8];
    qToBigEndian(bits, b);
    out.append(b, 8);
}
// The length counts UTF-8 bytes, not characters. Both lines cap at 65535, so the prefix matches
// the bytes that follow it.
void putShortString(QByteArray& out, const QByteArray& utf8) {
    putU16(out, quint16(qMin<qsizetype>(utf8.size(), 0xffff)));
    out.append(utf8.left(0xffff));
}
void putString(QByteArray& out, const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    // The form depends on the encoded size: 40000 characters of two bytes each make 80000 bytes
    // and need the 32-bit length.
    if (utf8.size() <= 0xffff) {
        out.append(char(String));
        putShortString(out, utf8);
    } else {
        out.append(char(LongString));
        putU32(out, quint32(utf8.size()));
        out.append(utf8);
    }
}
void putProperties(QByteArray& out, const QVariantMap& map) {
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        putShortString(out, it.key().toUtf8());
        Amf0::write(out, it.value());
    }
    // An empty key followed by the end marker (00 00 09) closes the list; an empty map is written
    // as these three bytes alone.
    putU16(out, 0);
    out.append(char(ObjectEnd));
}

bool has(const QByteArray& data, int pos, int n) {
    // The sum is made in qsizetype so that a large n cannot overflow int. The At readers below do
    // no checking of their own and rely on this having passed.
    return pos >= 0 && n >= 0 && qsizetype(pos) + n <= data.size();
}
quint16 u16At(const QByteArray& data, int pos) {
    return qFromBigEndian<quint16>(data.constData() + pos);
}
quint32 u32At(const QByteArray& data, int pos) {
    return qFromBigEndian<quint32>(data.constData() + pos);
}
double doubleAt(const QByteArray& data, int pos) {
    const quint64 bits = qFromBigEndian<quint64>(data.constData() + pos);
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
}

} // namespace

void Amf0::write(QByteArray& out, const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        out.append(char(Null));
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        out.append(char(Boolean));
        out.append(char(value.toBool() ? 1 : 0));
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        out.append(char(Number));
        // Integers become doubles here, so those beyond 2^53 may lose their lowest digits.
        putDouble(out, value.toDouble());
        return;
    case QMetaType::QVariantMap:
        out.append(char(Object));
        putProperties(out, value.toMap());
        return;
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        const QVariantList list = value.toList();
        out.append(char(StrictArray));
        putU32(out, quint32(list.size()));
        for (const QVariant& item : list)
            write(out, item);
        return;
    }
    case QMetaType::QDateTime:
        out.append(char(Date));
        putDouble(out, double(value.toDateTime().toMSecsSinceEpoch()));
        // The time zone field, written as zero since the milliseconds already count from the UTC
        // epoch.
        putU16(out, 0);
        return;
    // Other types go out as whatever text QVariant can make of them, which is empty when there is
    // no conversion.
    default:
        putString(out, value.toString());
        return;
    }
}

void Amf0::writeEcmaArray(QByteArray& out, const QVariantMap& map) {
    out.append(char(EcmaArray));
    putU32(out, quint32(map.size()));
    putProperties(out, map);
}

QByteArray Amf0::encode(const QVariantList& values) {
    QByteArray out;
    for (const QVariant& v : values)
        write(out, v);
    return out;
}

// An empty buffer gives an empty list, while one bad value discards those read before it. The loop
// ends because each successful read consumes at least its marker.
std::optional<QVariantList> Amf0::decodeAll(const QByteArray& data) {
    QVariantList values;
    int pos = 0;
    while (pos < data.size()) {
        auto v = read(data, pos);
        if (!v) return std::nullopt;
        values.append(*v);
    }
    return values;
}

// After a failure pos may be left partway through the value, so the caller can't resume from it.
std::optional<QVariant> Amf0::read(const QByteArray& data, int& pos) {
    return readValue(data, pos, 0);
}

std::optional<QString> Amf0::readShortString(const QByteArray& data, int& pos) {
    if (!has(data, pos, 2)) return std::nullopt;
    const int len = u16At(data, pos);
    // pos moves only after both checks, so a failed read leaves it on the length field.
    if (!has(data, pos + 2, len)) return std::nullopt;
    QString s = QString::fromUtf8(data.constData() + pos + 2, len);
    pos += 2 + len;
    return s;
}

std::optional<QVariantMap> Amf0::readProperties(const QByteArray& data, int& pos, int depth) {
    QVariantMap map;
    for (;;) {
        auto key = readShortString(data, pos);
        if (!key) return std::nullopt;
        if (key->isEmpty()) {
            if (!has(data, pos, 1)) return std::nullopt;
            // Some servers end an ECMA array with only the empty key; accept both forms.
            if (quint8(data.at(pos)) == ObjectEnd) ++pos;
            return map;
        }
        // Values sit one level below their container, which is how the depth limit takes effect on
        // nested maps.
        auto v = readValue(data, pos, depth + 1);
        if (!v) return std::nullopt;
        // A repeated key replaces the earlier value.
        map.insert(*key, *v);
    }
}

std::optional<QVariant> Amf0::readValue(const QByteArray& data, int& pos, int depth) {
    if (depth > kMaxDepth || !has(data, pos, 1)) return std::nullopt;
    const quint8 marker = quint8(data.at(pos++));
    switch (marker) {
    case Number:
        if (!has(data, pos, 8)) return std::nullopt;
        pos += 8;
        return QVariant(doubleAt(data, pos - 8));
    case Boolean:
        if (!has(data, pos, 1)) return std::nullopt;
        return QVariant(data.at(pos++) != 0);
    case String: {
        auto s = readShortString(data, pos);
        if (!s) return std::nullopt;
        return QVariant(*s);
    }
    case LongString:
    case XmlDocument: {
        if (!has(data, pos, 4)) return std::nullopt;
        const quint32 len = u32At(data, pos);
        // Compared as unsigned before the cast: a length of 0xffffffff would turn into -1 as an
        // int.
        if (len > quint32(data.size()) || !has(data, pos + 4, int(len))) return std::nullopt;
        QString s = QString::fromUtf8(data.constData() + pos + 4, int(len));
        pos += 4 + int(len);
        return QVariant(s);
    }
    case Object: {
        auto m = readProperties(data, pos, depth);
        if (!m) return std::nullopt;
        return QVariant(*m);
    }
    case TypedObject: {
        // The class name is read only to get past it; the result is the same map as for a plain
        // object.
        if (!readShortString(data, pos)) return std::nullopt;
        auto m = readProperties(data, pos, depth);
        if (!m) return std::nullopt;
        return QVariant(*m);
    }
    case EcmaArray: {
        if (!has(data, pos, 4)) return std::nullopt;
        pos += 4; // the count is only a hint; the end marker closes the array
        auto m = readProperties(data, pos, depth);
        if (!m) return std::nullopt;
        return QVariant(*m);
    }
    case StrictArray: {
        if (!has(data, pos, 4)) return std::nullopt;
        const quint32 count = u32At(data, pos);
        pos += 4;
        // Every value takes at least one byte, so a larger count cannot be honest.
        if (count > quint32(data.size() - pos)) return std::nullopt;
        QVariantList list;
        for (quint32 i = 0; i < count; ++i) {
            // For 0a 00 00 00 02 05 05 the count is 2 with 2 bytes left, so it passes the check
            // above and the loop yields two nulls.
            auto v = readValue(data, pos, depth + 1);
            if (!v) return std::nullopt;
            list.append(*v);
        }
        return QVariant(list);
    }
    case Date: {
        // Eight bytes of milliseconds plus two of time zone; the zone is skipped unread.
        if (!has(data, pos, 10)) return std::nullopt;
        const double ms = doubleAt(data, pos);
        pos += 10;
        // Outside the range a date can hold (NaN included) it reads as an invalid date: converting
        // such a double to an integer would be undefined.
        if (!(std::fabs(ms) <= kMaxDateMs)) return QVariant(QDateTime());
        return QVariant(QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC));
    }
    case Null:
    case Undefined:
    case Unsupported:
        // An engaged optional holding an invalid variant: a null was read successfully, unlike
        // nullopt, which means failure.
        return QVariant();
    case Reference:
        if (!has(data, pos, 2)) return std::nullopt;
        // The reference is not resolved, but its two-byte index must be skipped so that the next
        // value starts at its marker.
        pos += 2;
        return QVariant();
    default:
        // The length of an unknown value can't be told, so nothing after it could be read either.
        return std::nullopt;
    }
}

} // namespace vexa::platform::media
