#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace vexa::platform {

// A folder of named assets. Its "manifest.json" maps linkage names to files of the folder:
//   {"images": {"manHead": "heads/man.png"}, "sounds": {"ding": "ding.wav"}, "clips": {"Music": "music"}}
// An entry whose file would lie outside the folder is left out.
class AssetPack {
public:
    enum class Kind { Image, Sound, Clip };
    struct Entry {
        Kind kind;
        QString name;
        QString path; // absolute
        QUrl url() const { return QUrl::fromLocalFile(path); }
    };

    static inline const QString MANIFEST = QStringLiteral("manifest.json");

    // No pack when the folder has no readable manifest.
    static std::shared_ptr<const AssetPack> open(const QString& folder);

    QString folder() const { return folder_; }
    bool contains(const QString& name) const { return entries_.contains(name); }
    std::optional<Entry> entry(const QString& name) const;
    QStringList names() const { return entries_.keys(); }

private:
    QString folder_;
    QHash<QString, Entry> entries_;
};

} // namespace vexa::platform
