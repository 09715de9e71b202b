#include "platform/media/VideoTagDecoder.h"

#include <QByteArray>
#include <QList>
#include <QVideoFrame>
#include <gtest/gtest.h>

using vexa::platform::media::VideoTagDecoder;

// A Sorenson tag whose picture header declares a picture far wider than any screen (found by the
// media fuzz target: Qt's frame arithmetic divided by zero on it).
TEST(VideoTagDecoder, APictureLargerThanAnyScreenFailsItsTagNamingItsSize) {
    const QByteArray tag = QByteArray::fromHex("02000082"
                                               "80ff0000"
                                               "008206") +
                           QByteArray("MemTotal");
    VideoTagDecoder decoder;
    QList<QVideoFrame> frames;
    EXPECT_FALSE(decoder.decode(tag, frames));
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_TRUE(decoder.error().contains(QStringLiteral("larger than 8192 on a side")))
        << decoder.error().toStdString();
}
