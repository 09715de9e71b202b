/*
 * Appends values to one buffer in call order, the multi-byte numbers through appendBig. Decimal
 * numbers become text first and then go through writeUTF, the one write that can fail. After a
 * refusal the flag stays set while later writes still append, so check failed() before using the
 * bytes.
 */
#include "lib/service/parse/ByteWriter.h"

#include <QLocale>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace vexa::lib {

namespace {
template <class T>
void appendBig(QByteArray& out, T value) {
    uchar bytes[sizeof(T)];
    qToBigEndian<T>(value, bytes);
    out.append(reinterpret_cast<const char*>(bytes), sizeof(T));
}
} // namespace

void ByteWriter::writeInt8(int value) {
    data_.append(char(quint8(value & 0xFF)));
}

void ByteWriter::writeInt16(int value) {
    appendBig<quint16>(data_, quint16(value & 0xFFFF));
}

void ByteWriter::writeInt32(int value) {
    appendBig<quint32>(data_, quint32(value));
}

void ByteWriter::writeUInt32(quint32 value) {
    appendBig<quint32>(data_, value);
}

void ByteWriter::writeFloat(double value) {
    const float f = float(value);
    quint32 bits;
    // Copies the bit pattern, not the number: 1.0 goes out as 3F 80 00 00.
    std::memcpy(&bits, &f, sizeof bits);
    appendBig<quint32>(data_, bits);
}

void ByteWriter::writeBool(bool value) {
    data_.append(char(value ? 1 : 0));
}

void ByteWriter::writeUTF(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > MAX_UTF_BYTES) {
        failed_ = true;
        return;
    }
    appendBig<quint16>(data_, quint16(utf8.size()));
    data_.append(utf8);
}

void ByteWriter::writeUInt64(quint64 value) {
    appendBig<quint64>(data_, value);
}

void ByteWriter::writeLong(double value) {
    quint64 whole = 0;
    // Converting a double outside the target's range is undefined, so 2^64 and above are clamped
    // to the largest value first. NaN fails both comparisons and leaves 0.
    if (value >= 18446744073709551616.0)
        whole = ~quint64(0);
    else if (value > 0)
        whole = quint64(value);
    writeUInt64(whole);
}

QString ByteWriter::decimalText(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Whole numbers as digits alone (no exponent) up to 1e21, as the server's number texts are.
    if (value == std::trunc(value) && std::fabs(value) < 1e21) {
        // The limit lies just under 2^63, about 9.22e18, so the cast to qint64 fits; it also turns
        // negative zero into "0".
        if (std::fabs(value) < 9.2e18) return QString::number(qint64(value));
        return QString::number(value, 'f', 0);
    }
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void ByteWriter::writeDecimalText(double value) {
    writeUTF(decimalText(value));
}

void ByteWriter::writeBytes(const QByteArray& bytes) {
    data_.append(bytes);
}

} // namespace vexa::lib
