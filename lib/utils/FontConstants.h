#pragma once

#include <QHash>
#include <QString>

namespace vexa::lib {

class FontConstants {
public:
    static inline const QString DEFAULT_FONT = QStringLiteral("Microsoft YaHei,微软雅黑,tahoma,Arial,SimSun");
    static inline const QString ALL_CHANGE = QStringLiteral("allChange");
    static inline const QString FONT_NAME = QStringLiteral("fontName");
    static inline const QString FONT_SIZE = QStringLiteral("fontSize");
    static inline const QString BOLD = QStringLiteral("bold");
    static inline const QString ITALIC = QStringLiteral("italic");
    static inline const QString UNDERLINE = QStringLiteral("underline");

    // Chinese display name to English family; empty until initFontMap.
    static inline QHash<QString, QString> fontMap;

    static void initFontMap();
    // The Chinese name of an English family, or a null text.
    static QString getFontChineseName(const QString& englishName);
};

} // namespace vexa::lib
