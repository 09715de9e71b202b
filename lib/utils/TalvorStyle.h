#pragma once

#include <QDomElement>
#include <QList>
#include <QString>

namespace vexa::lib {

// Font families by text size, chosen per language from the configuration's fonts element.
class TalvorStyle {
public:
    static inline QString FONT_12 = QStringLiteral("宋体");
    static inline QString FONT_14 = QStringLiteral("微软雅黑,宋体");
    static inline QString FONT_16 = QStringLiteral("微软雅黑");
    static inline QString FONT_17 = QStringLiteral("微软雅黑");
    static inline QString FONT_18 = QStringLiteral("微软雅黑");
    static inline QString FONT_20 = QStringLiteral("微软雅黑");
    static inline QString FONT_24 = QStringLiteral("微软雅黑");
    static inline QString FONT_PAINT_INPUT = QStringLiteral("微软雅黑");
    static inline QString FONT_TEACHNAME = QStringLiteral("微软雅黑");
    static constexpr quint32 VIEW_BG_COLOR = 0xF8F8F8;
    static constexpr quint32 VIEW_TOP_BG_COLOR = 0x24B0D7;

    // fonts: the configuration's fonts elements; the first fmt of the language in the first one wins.
    static void init(const QString& lan, const QList<QDomElement>& fonts);
    // Back to the values before any init.
    static void resetDefaults();
};

} // namespace vexa::lib
