/*
 * Builds a chain of installed fonts that cover Simplified Chinese and registers it with Qt as the
 * substitute for configured families that are missing. Both the font lookups and the application
 * font need a QGuiApplication, so install has to run after it is created.
 */
#include "app/skin/FontFallback.h"

#include "lib/utils/FontConstants.h"
#include "lib/utils/TalvorStyle.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace vexa::app {

QStringList FontFallback::chineseFamilies() {
    static const QStringList preferred = {
        QStringLiteral("Noto Sans CJK SC"),    QStringLiteral("Source Han Sans SC"),
        QStringLiteral("PingFang SC"),         QStringLiteral("Microsoft YaHei"),
        QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Droid Sans Fallback")};
    const QStringList covering = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    QStringList chain;
    // Keeps the order of the preferred list, not the order in which the database reports the
    // fonts.
    for (const QString& family : preferred)
        if (covering.contains(family)) chain.append(family);
    for (const QString& family : covering)
        if (!chain.contains(family)) chain.append(family);
    return chain;
}

void FontFallback::install(const QStringList& families) {
    const QStringList chain = chineseFamilies();
    // Without a covering font there is nothing to substitute, and the application font stays as it
    // is.
    if (chain.isEmpty()) return;
    const QStringList installed = QFontDatabase::families();
    for (const QString& entry : families)
        for (QString family : entry.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            family = family.trimmed();
            // An installed family keeps its own glyphs. Case is ignored, so "arial" counts as
            // present when "Arial" is installed.
            if (family.isEmpty() || installed.contains(family, Qt::CaseInsensitive)) continue;
            // insertSubstitutions appends to an existing list, so older entries would otherwise
            // stay ahead of the chain.
            QFont::removeSubstitutions(family);
            QFont::insertSubstitutions(family, chain);
        }
    // Texts that name no family use the application font: it must draw Chinese too.
    QFont font = QGuiApplication::font();
    if (!QFontDatabase::writingSystems(font.family()).contains(QFontDatabase::SimplifiedChinese)) {
        // Replaces only the families; size and weight carry over from the current font.
        font.setFamilies(chain);
        QGuiApplication::setFont(font);
    }
}

QStringList FontFallback::configuredFamilies() {
    QStringList families = {lib::FontConstants::DEFAULT_FONT,   lib::TalvorStyle::FONT_12,
                            lib::TalvorStyle::FONT_14,          lib::TalvorStyle::FONT_16,
                            lib::TalvorStyle::FONT_17,          lib::TalvorStyle::FONT_18,
                            lib::TalvorStyle::FONT_20,          lib::TalvorStyle::FONT_24,
                            lib::TalvorStyle::FONT_PAINT_INPUT, lib::TalvorStyle::FONT_TEACHNAME};
    // Both sides of the map are font names, so keys and values are each checked.
    for (auto it = lib::FontConstants::fontMap.cbegin(); it != lib::FontConstants::fontMap.cend(); ++it)
        families << it.key() << it.value();
    return families;
}

} // namespace vexa::app
