/*
 * Looks names up in a shared list of asset packs and turns image entries into QImages. Every
 * lookup goes through find; load adds the image check, and getBitmapData puts a cache in front of
 * load. The pack list and the cache are function-local statics, created on first use.
 */
#include "lib/utils/DomainClass.h"

#include <QList>

namespace vexa::lib {

namespace {
QList<std::shared_ptr<const platform::AssetPack>>& packs() {
    static QList<std::shared_ptr<const platform::AssetPack>> all;
    return all;
}

QHash<QString, QImage>& cache() {
    static QHash<QString, QImage> images;
    return images;
}

// Walks the packs from newest to oldest. The first hit ends the search whatever its kind, so a
// clip in a later pack hides an image of the same name in an earlier one.
std::optional<platform::AssetPack::Entry> find(const QString& name) {
    const auto& all = packs();
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        if (auto entry = (*it)->entry(name)) return entry;
    return std::nullopt;
}

QImage load(const QString& name) {
    const auto entry = find(name);
    if (!entry || entry->kind != platform::AssetPack::Kind::Image) return {};
    return QImage(entry->path);
}
} // namespace

void DomainClass::addPack(std::shared_ptr<const platform::AssetPack> pack) {
    if (pack) packs().append(std::move(pack));
}

void DomainClass::clearPacks() {
    packs().clear();
    cache().clear();
}

bool DomainClass::hasDefinition(const QString& name) {
    return find(name).has_value();
}

// A null image is not cached, so a name that failed is looked up again on the next call and can
// succeed once a pack holding it is added.
QImage DomainClass::getBitmapData(const QString& name) {
    auto it = cache().constFind(name);
    if (it != cache().cend()) return *it;
    QImage image = load(name);
    if (!image.isNull()) cache().insert(name, image);
    return image;
}

void DomainClass::disposBitmapData(const QString& name) {
    cache().remove(name);
}

const QHash<QString, QImage>& DomainClass::bitmapDadaDict() {
    return cache();
}

QImage DomainClass::getBitmap(const QString& name) {
    return load(name);
}

QImage DomainClass::getSprite(const QString& name) {
    return load(name);
}

std::optional<DomainClass::Entry> DomainClass::getResource(const QString& name) {
    return find(name);
}

std::optional<DomainClass::Entry> DomainClass::getMovieClip(const QString& name) {
    auto entry = find(name);
    if (!entry || entry->kind != platform::AssetPack::Kind::Clip) return std::nullopt;
    return entry;
}

std::optional<DomainClass::Entry> DomainClass::getClass(const QString& name) {
    return find(name);
}

} // namespace vexa::lib
