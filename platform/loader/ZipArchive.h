#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace vexa::platform {

// A read-only view of a zip archive held in memory: stored and deflated entries, read by name.
// Nothing is written to disk, so entry names cannot reach outside the archive.
class ZipArchive {
public:
    // Entries larger than this are refused rather than inflated.
    static constexpr qint64 kMaxEntrySize = qint64(64) * 1024 * 1024;

    static bool looksLikeZip(const QByteArray& bytes) { return bytes.startsWith("PK\x03\x04"); }

    // Reads the central directory; nothing when the bytes are not a readable archive.
    static std::optional<ZipArchive> open(QByteArray bytes, QString* error = nullptr);

    QStringList names() const { return order_; }
    bool contains(const QString& name) const { return entries_.contains(name); }
    // The entry's contents, or nothing when it is missing or damaged.
    std::optional<QByteArray> read(const QString& name, QString* error = nullptr) const;

private:
    struct Entry {
        quint16 method = 0;
        quint32 crc = 0;
        qint64 compressedSize = 0;
        qint64 size = 0;
        qint64 localHeader = 0;
    };
    QByteArray bytes_;
    QHash<QString, Entry> entries_;
    QStringList order_;
};

} // namespace vexa::platform
