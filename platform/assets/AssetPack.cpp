/*
 * Reads a folder's manifest into a table of named entries with absolute paths. Unusable entries
 * are skipped one by one, while an unreadable or non-object manifest yields no pack at all. The
 * files themselves are not checked for existence.
 */
#include "platform/assets/AssetPack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace vexa::platform {

namespace {
bool inside(const QString& root, const QString& path) {
    // The added slash stops a sibling from matching: with root /a/pack, /a/pack2/x.png is
    // rejected.
    return path.startsWith(root + QLatin1Char('/'));
}
} // namespace

std::shared_ptr<const AssetPack> AssetPack::open(const QString& folder) {
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QFile file(root + QLatin1Char('/') + MANIFEST);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject()) return nullptr;

    auto pack = std::make_shared<AssetPack>();
    pack->folder_ = root;
    const struct {
        const char* key;
        Kind kind;
    } sections[] = {{"images", Kind::Image}, {"sounds", Kind::Sound}, {"clips", Kind::Clip}};
    for (const auto& section : sections) {
        const QJsonObject map = doc.object().value(QLatin1String(section.key)).toObject();
        for (auto it = map.begin(); it != map.end(); ++it) {
            // A value that is not a string becomes empty here and is skipped below.
            const QString relative = it.value().toString();
            if (relative.isEmpty() || QDir::isAbsolutePath(relative)) continue;
            // Cleaning resolves ".." before the prefix test: under /a/pack, "heads/../../x.png"
            // becomes /a/x.png and is dropped.
            const QString path = QDir::cleanPath(root + QLatin1Char('/') + relative);
            if (!inside(root, path)) continue;
            // All three sections share one table, so a name repeated in a later section replaces
            // the earlier entry.
            pack->entries_.insert(it.key(), Entry{section.kind, it.key(), path});
        }
    }
    return pack;
}

std::optional<AssetPack::Entry> AssetPack::entry(const QString& name) const {
    const auto it = entries_.constFind(name);
    if (it == entries_.cend()) return std::nullopt;
    return *it;
}

} // namespace vexa::platform
