/*
 * Decodes big-endian values from a byte array by moving one position forward. The fixed-size, text
 * and raw reads get their bytes through take(), which does the bounds check and keeps the failure
 * flag; the other reads build on those. Nothing here clears the flag, so a single check after a
 * run of reads covers them all.
 */
#include "lib/service/parse/ByteReader.h"

#include <QtEndian>
#include <cmath>
#include <cstring>
#include <limits>

namespace vexa::lib {

const uchar* ByteReader::take(qsizetype n) {
    // Comparing n with the bytes left, instead of adding it to pos_, cannot overflow. A negative n
    // would move the position backwards, so it fails too.
    if (failed_ || n < 0 || remaining() < n) {
        failed_ = true;
        return nullptr;
    }
    const auto* at = reinterpret_cast<const uchar*>(data_.constData()) + pos_;
    pos_ += n;
    return at;
}

int ByteReader::readInt8() {
    const uchar* p = take(1);
    return p ? int(qint8(p[0])) : 0;
}

int ByteReader::readInt16() {
    const uchar* p = take(2);
    return p ? int(qFromBigEndian<qint16>(p)) : 0;
}

quint16 ByteReader::readUInt16() {
    const uchar* p = take(2);
    return p ? qFromBigEndian<quint16>(p) : 0;
}

int ByteReader::readInt32() {
    const uchar* p = take(4);
    return p ? int(qFromBigEndian<qint32>(p)) : 0;
}

quint32 ByteReader::readUInt32() {
    const uchar* p = take(4);
    return p ? qFromBigEndian<quint32>(p) : 0;
}

double ByteReader::readFloat() {
    const uchar* p = take(4);
    if (!p) return 0;
    const quint32 bits = qFromBigEndian<quint32>(p);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return double(f);
}

bool ByteReader::readBool() {
    const uchar* p = take(1);
    return p && p[0] != 0;
}

QString ByteReader::readUTF() {
    const qsizetype start = pos_;
    const quint16 n = readUInt16();
    // If the length itself was missing, n is 0 but the failure flag makes even this empty take
    // return null.
    const uchar* p = take(n);
    if (!p) {
        pos_ = start; // a failed text is not half consumed
        return {};
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(p), n);
}

quint64 ByteReader::readUInt64() {
    const uchar* p = take(8);
    return p ? qFromBigEndian<quint64>(p) : 0;
}

double ByteReader::readLong() {
    return double(readUInt64());
}

double ByteReader::readDecimalText() {
    const QString text = readUTF().trimmed();
    if (failed_ || text.isEmpty()) return 0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

QByteArray ByteReader::readBytes(qsizetype n) {
    const uchar* p = take(n);
    return p ? QByteArray(reinterpret_cast<const char*>(p), n) : QByteArray();
}

void ByteReader::skip(qsizetype n) {
    take(n);
}

int ByteReader::readCount(int minItemBytes) {
    const int count = readInt32();
    if (failed_ || count <= 0) return 0;
    // The product is formed in 64 bits, since a large count times the item size could overflow an
    // int. With minItemBytes 4, a count of 3 passes with 12 bytes left and fails with 11.
    if (qint64(count) * qMax(1, minItemBytes) > remaining()) {
        failed_ = true;
        return 0;
    }
    return count;
}

} // namespace vexa::lib
