#pragma once

#include <QStringList>

namespace vexa::app {

// The configured font families name the fonts of the phones the client was made for ("冬青黑体",
// "微软雅黑", Arial, ...). A family this machine lacks is substituted by installed families that
// cover Chinese, so every text is drawn with glyphs on a phone's system font or a desktop's Noto.
class FontFallback {
public:
    // Installed families that draw Simplified Chinese, the preferred ones first.
    static QStringList chineseFamilies();
    // Maps each missing family of the list (entries may be comma lists) to the Chinese chain.
    static void install(const QStringList& families);
    // The families of the client's own font tables.
    static QStringList configuredFamilies();
};

} // namespace vexa::app
