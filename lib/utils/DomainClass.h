#pragma once

#include "platform/assets/AssetPack.h"

#include <QHash>
#include <QImage>

#include <memory>
#include <optional>

namespace vexa::lib {

// Asset instances by linkage name, over the asset packs the client has loaded. A name that no pack
// holds gives nothing (a null image, no entry).
class DomainClass {
public:
    using Entry = platform::AssetPack::Entry;

    // A later pack's names take precedence over an earlier one's.
    static void addPack(std::shared_ptr<const platform::AssetPack> pack);
    static void clearPacks();
    static bool hasDefinition(const QString& name);

    // Made once per name and kept; callers that change it work on a copy.
    static QImage getBitmapData(const QString& name);
    static void disposBitmapData(const QString& name);
    static const QHash<QString, QImage>& bitmapDadaDict();

    // A new image, not cached.
    static QImage getBitmap(const QString& name);
    // Vector symbols come as images in the packs.
    static QImage getSprite(const QString& name);
    static std::optional<Entry> getResource(const QString& name);
    // Only a clip answers; a missing name gives nothing.
    static std::optional<Entry> getMovieClip(const QString& name);
    static std::optional<Entry> getClass(const QString& name);
};

} // namespace vexa::lib
