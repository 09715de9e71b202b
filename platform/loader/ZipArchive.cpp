/*
 * Reads a zip archive from memory, with zlib doing the inflating. open() finds the end record,
 * walks the central directory into a table of entries and then takes over the bytes. read()
 * follows an entry to its local header, extracts the data and compares its checksum with the
 * directory's.
 */
#include "platform/loader/ZipArchive.h"

#include <zlib.h>

namespace vexa::platform {

namespace {

// Zip numbers are little-endian: the bytes 50 4b 05 06 give 0x06054b50. Nothing is checked here,
// so the caller must know that four bytes exist at this offset.
quint32 u32(const QByteArray& b, qint64 at) {
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
quint16 u16(const QByteArray& b, qint64 at) {
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint16(p[0] | p[1] << 8);
}
bool fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

} // namespace

std::optional<ZipArchive> ZipArchive::open(QByteArray bytes, QString* error) {
    const qint64 n = bytes.size();
    // The end-of-central-directory record sits in the last 22 + 65535 bytes.
    qint64 eocd = -1;
    // Searched backwards because a comment may follow the 22-byte record. A buffer of 10 bytes
    // starts at -12 and skips the loop.
    for (qint64 at = n - 22; at >= 0 && at >= n - 22 - 65535; --at) {
        if (u32(bytes, at) == 0x06054b50) {
            eocd = at;
            break;
        }
    }
    if (eocd < 0) {
        fail(error, QStringLiteral("not a zip archive"));
        return std::nullopt;
    }
    const int count = u16(bytes, eocd + 10);
    const qint64 dirSize = u32(bytes, eocd + 12);
    const qint64 dirStart = u32(bytes, eocd + 16);
    // Both values are held in 64 bits, so the sum of two large 32-bit fields cannot wrap past this
    // test.
    if (dirStart + dirSize > eocd) {
        fail(error, QStringLiteral("damaged zip directory"));
        return std::nullopt;
    }
    ZipArchive zip;
    qint64 at = dirStart;
    for (int i = 0; i < count; ++i) {
        if (at + 46 > eocd || u32(bytes, at) != 0x02014b50) {
            fail(error, QStringLiteral("damaged zip directory"));
            return std::nullopt;
        }
        Entry e;
        e.method = u16(bytes, at + 10);
        e.crc = u32(bytes, at + 16);
        e.compressedSize = u32(bytes, at + 20);
        e.size = u32(bytes, at + 24);
        const int nameLen = u16(bytes, at + 28);
        const int extraLen = u16(bytes, at + 30);
        const int commentLen = u16(bytes, at + 32);
        e.localHeader = u32(bytes, at + 42);
        if (at + 46 + nameLen > eocd) {
            fail(error, QStringLiteral("damaged zip directory"));
            return std::nullopt;
        }
        const QString name = QString::fromUtf8(bytes.constData() + at + 46, nameLen);
        // Names ending in a slash are folders and have no contents to read.
        if (!name.endsWith(QLatin1Char('/'))) {
            zip.entries_.insert(name, e);
            zip.order_.append(name);
        }
        // Records vary in length: "clip.json" with no extra field or comment takes 46 + 9 = 55
        // bytes. The next pass checks the new position.
        at += 46 + nameLen + extraLen + commentLen;
    }
    zip.bytes_ = std::move(bytes);
    return zip;
}

std::optional<QByteArray> ZipArchive::read(const QString& name, QString* error) const {
    const auto it = entries_.constFind(name);
    if (it == entries_.constEnd()) {
        fail(error, QStringLiteral("no entry ") + name);
        return std::nullopt;
    }
    const Entry& e = *it;
    const qint64 n = bytes_.size();
    if (e.localHeader + 30 > n || u32(bytes_, e.localHeader) != 0x04034b50) {
        fail(error, QStringLiteral("damaged entry ") + name);
        return std::nullopt;
    }
    // Both lengths are taken from the local header, whose extra field may differ in length from
    // the directory's.
    const qint64 dataAt =
        e.localHeader + 30 + u16(bytes_, e.localHeader + 26) + u16(bytes_, e.localHeader + 28);
    if (dataAt + e.compressedSize > n || e.size > kMaxEntrySize) {
        fail(error, QStringLiteral("damaged or oversized entry ") + name);
        return std::nullopt;
    }
    QByteArray out;
    if (e.method == 0) {
        out = bytes_.mid(dataAt, e.compressedSize);
    } else if (e.method == 8) {
        out.resize(e.size);
        z_stream z{};
        // Negative window bits select raw deflate, as zip entries carry no zlib header.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) {
            fail(error, QStringLiteral("inflate unavailable"));
            return std::nullopt;
        }
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes_.constData() + dataAt));
        z.avail_in = uInt(e.compressedSize);
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(e.size);
        const int rc = inflate(&z, Z_FINISH);
        const qint64 produced = qint64(z.total_out);
        inflateEnd(&z);
        // The output buffer is exactly the declared size, so longer data never reaches the
        // stream's end and shorter data fails the count.
        if (rc != Z_STREAM_END || produced != e.size) {
            fail(error, QStringLiteral("damaged entry ") + name);
            return std::nullopt;
        }
    } else {
        fail(error, QStringLiteral("unsupported compression in ") + name);
        return std::nullopt;
    }
    if (crc32(0L, reinterpret_cast<const Bytef*>(out.constData()), uInt(out.size())) != e.crc) {
        fail(error, QStringLiteral("checksum mismatch in ") + name);
        return std::nullopt;
    }
    return out;
}

} // namespace vexa::platform
