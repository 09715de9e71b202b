/*
 * Checks that Chinese text still gets real glyphs when the font family asked for is not installed.
 * The test installs the fallback first, then draws text into images and compares them pixel by
 * pixel.
 */
#include "app/skin/FontFallback.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>

using vexa::app::FontFallback;

namespace {

QImage drawn(const QString& text, const QString& family) {
    QImage image(320, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(family);
    font.setPixelSize(32);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

// Each comparison adds 1 or 0, so the sum is the number of pixels darker than mid-grey.
int darkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

} // namespace

TEST(FontFallback, AConfiguredFamilyThisMachineLacksDrawsChineseWithGlyphs) {
    ASSERT_FALSE(FontFallback::chineseFamilies().isEmpty()) << "no installed font covers Chinese";
    FontFallback::install(FontFallback::configuredFamilies() << QStringLiteral("冬青黑体,Arial"));

    for (const QString family : {QStringLiteral("冬青黑体"), QStringLiteral("微软雅黑"), QString()}) {
        const QImage chinese = drawn(QStringLiteral("王老师上课"), family);
        // Five characters no font has: drawn as the missing-glyph box, as Chinese would be without a font.
        const QImage missing = drawn(QString::fromUtf16(u"\uE000\uE001\uE002\uE003\uE004"), family);
        // The path is the same on each pass, so the file left behind shows the last family.
        chinese.save(QStringLiteral(VEXA_BUILD_DIR "/font-fallback.png"));
        // Rules out a blank picture, which would also differ from the boxes and pass the next
        // check.
        EXPECT_GT(darkPixels(chinese), 200) << qPrintable(family);
        EXPECT_NE(chinese, missing) << "Chinese drawn as empty boxes with " << qPrintable(family);
    }
    EXPECT_TRUE(
        FontFallback::chineseFamilies().contains(QFontInfo(QFont(QStringLiteral("冬青黑体"))).family()));
}
