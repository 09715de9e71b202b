/*
 * Sets the shared font families from the configuration entry of one language and can put the
 * built-in ones back. The fields are static, so a change is seen by whoever reads them afterwards.
 */
#include "lib/utils/TalvorStyle.h"

#include <QStringList>

namespace vexa::lib {

void TalvorStyle::init(const QString& lan, const QList<QDomElement>& fonts) {
    if (fonts.isEmpty()) return;
    QDomElement fmt = fonts.first().firstChildElement(QStringLiteral("fmt"));
    while (!fmt.isNull() && fmt.attribute(QStringLiteral("lan")) != lan)
        fmt = fmt.nextSiblingElement(QStringLiteral("fmt"));
    // Without an entry for the language the current fonts stay, which may be those of an earlier
    // init.
    if (fmt.isNull()) return;
    const QString n = fmt.attribute(QStringLiteral("n"));
    if (lan == u"cn" || lan == u"en") {
        const QStringList parts = n.split(u',');
        const QString a = parts.value(0);
        // A single family stands for both.
        const QString b = parts.size() > 1 ? parts.at(1) : a;
        // With "A,B" size 12 gets "A", size 14 "B,A" and the others "B"; a third family is
        // ignored.
        FONT_12 = a;
        FONT_14 = b + u',' + a;
        FONT_16 = FONT_17 = FONT_18 = FONT_20 = FONT_24 = FONT_PAINT_INPUT = FONT_TEACHNAME = b;
    } else if (lan == u"jp") {
        // Here the whole list is used unsplit for each size.
        FONT_12 = FONT_14 = FONT_16 = FONT_17 = FONT_18 = FONT_20 = FONT_24 = FONT_PAINT_INPUT =
            FONT_TEACHNAME = n;
    }
}

// Repeats the initial values of the header; the two must be changed together.
void TalvorStyle::resetDefaults() {
    FONT_12 = QStringLiteral("宋体");
    FONT_14 = QStringLiteral("微软雅黑,宋体");
    FONT_16 = FONT_17 = FONT_18 = FONT_20 = FONT_24 = FONT_PAINT_INPUT = FONT_TEACHNAME =
        QStringLiteral("微软雅黑");
}

} // namespace vexa::lib
