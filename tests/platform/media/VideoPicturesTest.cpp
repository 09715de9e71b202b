/*
 * Builds frames of one colour in memory, converts them with VideoPictures::toImage and checks the
 * size and the RGB values of the image. The helper solid fills the planes from one Y, U and V
 * value. The table at the end pairs such values with the colour they should give, for planar and
 * interleaved chroma.
 */
#include "platform/media/VideoPictures.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <cstring>
#include <gtest/gtest.h>

using vexa::platform::media::VideoPictures;

namespace {

// A picture of one colour in limited-range 4:2:0 (BT.601), in the layouts the decoders and players
// give.
QVideoFrame solid(QVideoFrameFormat::PixelFormat format, QSize size, int y, int u, int v) {
    QVideoFrame frame(QVideoFrameFormat(size, format));
    EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
    // Chroma has half the size, rounded up so that an odd last row or column keeps a sample: 322
    // by 240 gives 161 by 120.
    const int ch = (size.height() + 1) / 2, cw = (size.width() + 1) / 2;
    // Rows are found by bytesPerLine because a row in memory may be longer than the picture is
    // wide.
    for (int row = 0; row < size.height(); ++row)
        std::memset(frame.bits(0) + row * frame.bytesPerLine(0), y, size.width());
    for (int row = 0; row < ch; ++row) {
        // NV12 has one chroma plane with U and V in turn, so green is stored as 54, 34, 54, 34.
        // The planar format has a plane for each.
        if (format == QVideoFrameFormat::Format_NV12) {
            uchar* line = frame.bits(1) + row * frame.bytesPerLine(1);
            for (int x = 0; x < cw; ++x) {
                line[2 * x] = uchar(u);
                line[2 * x + 1] = uchar(v);
            }
        } else {
            std::memset(frame.bits(1) + row * frame.bytesPerLine(1), u, cw);
            std::memset(frame.bits(2) + row * frame.bytesPerLine(2), v, cw);
        }
    }
    // The write mapping has to end before the converter can map the frame for reading.
    frame.unmap();
    return frame;
}

struct ColourCase {
    const char* name;
    QVideoFrameFormat::PixelFormat format;
    int y, u, v;
    QRgb rgb;
};
class VideoPicture : public testing::TestWithParam<ColourCase> {};

TEST_P(VideoPicture, HasTheFramesSizeAndColours) {
    const ColourCase& c = GetParam();
    const QImage image = VideoPictures::toImage(solid(c.format, QSize(322, 240), c.y, c.u, c.v));
    ASSERT_EQ(image.size(), QSize(322, 240)) << c.name;
    // Two opposite corners and the middle, so an error in row length or at an edge can show.
    for (QPoint p : {QPoint(0, 0), QPoint(321, 239), QPoint(160, 120)}) {
        const QRgb got = image.pixel(p);
        // Conversion rounds, so a small difference is allowed. For red, 1.164 * (81 - 16) + 1.596
        // * (240 - 128) is about 254, not 255.
        EXPECT_NEAR(qRed(got), qRed(c.rgb), 4) << c.name << " at " << p.x() << "," << p.y();
        EXPECT_NEAR(qGreen(got), qGreen(c.rgb), 4) << c.name;
        EXPECT_NEAR(qBlue(got), qBlue(c.rgb), 4) << c.name;
        EXPECT_EQ(qAlpha(got), 255) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, VideoPicture,
    testing::Values(
        ColourCase{"red, planar", QVideoFrameFormat::Format_YUV420P, 81, 90, 240, qRgb(255, 0, 0)},
        ColourCase{"blue, planar", QVideoFrameFormat::Format_YUV420P, 41, 240, 110, qRgb(0, 0, 255)},
        ColourCase{"white, planar", QVideoFrameFormat::Format_YUV420P, 235, 128, 128, qRgb(255, 255, 255)},
        ColourCase{"green, interleaved chroma", QVideoFrameFormat::Format_NV12, 145, 54, 34,
                   qRgb(0, 255, 0)}));

} // namespace
