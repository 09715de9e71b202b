/*
 * Checks that a clip's declared frame rate is held within limits and that the ticker derives its
 * interval from the limited value. Each case writes a one-frame package into a temporary folder,
 * loads it and builds a ticker on a manual timer service. The ticker is never started, so no time
 * has to pass.
 */
#include "platform/ManualTimerService.h"
#include "platform/loader/ClipPackage.h"
#include "platform/loader/ClipTicker.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vexa;

namespace {

struct RateCase {
    const char* name;
    // Kept as text and pasted into the manifest unquoted, so extreme numbers such as 1e300 go
    // through the JSON parser as written.
    const char* declared; // the manifest's frameRate, as JSON
    double rate;
    int interval; // ms between frames on the clip's ticker
};

class DeclaredFrameRate : public testing::TestWithParam<RateCase> {};

TEST_P(DeclaredFrameRate, IsHeldToWhatAScreenShows) {
    const RateCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage frame(2, 2, QImage::Format_ARGB32);
    frame.fill(Qt::red);
    ASSERT_TRUE(frame.save(dir.filePath("f1.png")));
    QFile manifest(dir.filePath(platform::ClipPackage::MANIFEST));
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
    manifest.write(QByteArray(R"({"frameRate": )") + c.declared +
                   R"(, "width": 2, "height": 2, "scenes": [{"name": "s", "frames": ["f1.png"]}]})");
    // Closed so that the buffered text is in the file before the package is read.
    manifest.close();

    QString error;
    const auto package = platform::ClipPackage::fromFolder(dir.path(), &error);
    ASSERT_TRUE(package) << error.toStdString();
    EXPECT_DOUBLE_EQ(package->frameRate(), c.rate) << c.name;
    platform::ManualTimerService timers;
    platform::ClipTicker ticker(std::make_shared<platform::ClipMovie>(package), &timers);
    EXPECT_EQ(ticker.interval(), c.interval) << c.name;
}

// Rates are held between 0.01 and 60, and zero or less becomes 24. The interval is 1000 / rate
// rounded to whole milliseconds: 1000 / 12 = 83.3 gives 83, and 1000 / 60 = 16.7 gives 17.
INSTANTIATE_TEST_SUITE_P(All, DeclaredFrameRate,
                         testing::Values(RateCase{"an ordinary rate", "12", 12, 83},
                                         RateCase{"a billion a second", "1e9", 60, 17},
                                         RateCase{"near the largest double", "1e300", 60, 17},
                                         RateCase{"the highest kept", "60", 60, 17},
                                         RateCase{"zero takes the default", "0", 24, 42},
                                         RateCase{"a negative rate takes the default", "-5", 24, 42},
                                         RateCase{"one frame in a hundred seconds", "0.01", 0.01, 100000},
                                         RateCase{"slower still is held", "1e-300", 0.01, 100000}));

} // namespace
