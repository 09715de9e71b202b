/*
 * Checks the video area's geometry as plain calculations: an area and a source size go in, a
 * rectangle comes out. For cameras and shared screens a first function chooses between the
 * configured and the decoded size, and the fit then scales that choice, keeps it at the top and
 * centres it across. Shared movies, the progress bar and the teacher's head have calculations of
 * their own.
 */
#include "app/view/VideoGeometry.h"

#include <gtest/gtest.h>
#include <limits>

using vexa::app::VideoGeometry;

namespace {

// The tolerance of 0.01 lets the tables give thirds and ninths to two decimals.
void expectRect(const QRectF& r, double x, double y, double w, double h, const char* name) {
    EXPECT_NEAR(r.x(), x, 0.01) << name;
    EXPECT_NEAR(r.y(), y, 0.01) << name;
    EXPECT_NEAR(r.width(), w, 0.01) << name;
    EXPECT_NEAR(r.height(), h, 0.01) << name;
}

struct FitCase {
    const char* name;
    QSizeF area, reference;
    double x, y, w, h;
};
class PictureFit : public testing::TestWithParam<FitCase> {};
TEST_P(PictureFit, ScalesToTheAreaCentredAcrossAndTopAligned) {
    const FitCase& c = GetParam();
    expectRect(VideoGeometry::pictureFit(c.area, c.reference), c.x, c.y, c.w, c.h, c.name);
}
// The smaller of the two ratios sets the scale. For 240x240 in 480x300 these are 2 and 1.25, so
// the picture is 300x300 and x is (480 - 300) / 2 = 90. In the tall area the 300 left over all lie
// below it. A zero reference gives an empty rectangle, as there is no ratio to take.
INSTANTIATE_TEST_SUITE_P(
    All, PictureFit,
    testing::Values(FitCase{"camera 240x240 in 480x300", {480, 300}, {240, 240}, 90, 0, 300, 300},
                    FitCase{"screen 1024x768 in 800x400", {800, 400}, {1024, 768}, 133.33, 0, 533.33, 400},
                    FitCase{"camera in a tall area keeps to the top", {300, 600}, {240, 240}, 0, 0, 300, 300},
                    FitCase{"no reference size places nothing", {300, 600}, {0, 0}, 0, 0, 0, 0}));

// The camera is fitted by the decoded picture's own shape; the configured reference counts only
// until the first picture.
struct CameraCase {
    const char* name;
    // An empty pair of braces for decoded makes Qt's invalid size, -1 by -1, which stands for no
    // picture yet.
    QSizeF area, configured, decoded;
    double x, y, w, h;
};
// The picture of `c`, fitted to its area through `reference` (the configured and the decoded size).
template <typename Reference>
void expectFit(const CameraCase& c, Reference reference) {
    // The choice of reference is passed in as a function, so cameras and screens share one check.
    expectRect(VideoGeometry::pictureFit(c.area, reference(c.configured, c.decoded)), c.x, c.y, c.w, c.h,
               c.name);
}

class CameraFit : public testing::TestWithParam<CameraCase> {};
TEST_P(CameraFit, KeepsTheStreamsOwnShape) {
    expectFit(GetParam(), VideoGeometry::cameraReference);
}
// The 4:3 stream scales by 300 / 240 = 1.25 to 400x300 at x 40; by the configured square it would
// be squeezed into 300x300 at x 90. The 16:9 stream is limited by the width, 480 / 640 = 0.75, and
// leaves 30 free below.
INSTANTIATE_TEST_SUITE_P(
    All, CameraFit,
    testing::Values(
        CameraCase{"square stream as configured", {480, 300}, {240, 240}, {240, 240}, 90, 0, 300, 300},
        CameraCase{"before the first picture", {480, 300}, {240, 240}, {}, 90, 0, 300, 300},
        CameraCase{"4:3 stream", {480, 300}, {240, 240}, {320, 240}, 40, 0, 400, 300},
        CameraCase{"16:9 stream", {480, 300}, {240, 240}, {640, 360}, 0, 0, 480, 270},
        CameraCase{"4:3 stream in a tall area", {300, 600}, {240, 240}, {320, 240}, 0, 0, 300, 225}));

// A shared screen likewise: its notice always announces 1024 x 768, whatever the teacher's screen.
class ScreenFit : public testing::TestWithParam<CameraCase> {};
TEST_P(ScreenFit, KeepsTheSharedScreensOwnShape) {
    expectFit(GetParam(), VideoGeometry::screenReference);
}
// For 1920x1080 the height decides: 400 / 1080 gives a width of 711.11 and x 44.44. For 1280x800
// in the upright area the width does: 540 / 1280 gives a height of 337.5.
INSTANTIATE_TEST_SUITE_P(
    All, ScreenFit,
    testing::Values(
        CameraCase{"4:3 screen as announced", {800, 400}, {1024, 768}, {1024, 768}, 133.33, 0, 533.33, 400},
        CameraCase{"before the first picture", {800, 400}, {1024, 768}, {}, 133.33, 0, 533.33, 400},
        CameraCase{"16:9 screen", {800, 400}, {1024, 768}, {1920, 1080}, 44.44, 0, 711.11, 400},
        CameraCase{
            "16:10 screen in an upright area", {540, 960}, {1024, 768}, {1280, 800}, 0, 0, 540, 337.5}));

struct MediaCase {
    const char* name;
    QSizeF area, movie;
    QRectF inArea;
};
class MediaFit : public testing::TestWithParam<MediaCase> {};
TEST_P(MediaFit, FitsThePictureToTheAreaCentredBothWays) {
    const MediaCase& c = GetParam();
    const QRectF a = VideoGeometry::mediaArea(c.area, c.movie);
    expectRect(a, c.inArea.x(), c.inArea.y(), c.inArea.width(), c.inArea.height(), c.name);
}
// 640x480 in 720x405 scales by 405 / 480 = 0.84375 to 540 wide, leaving 90 on either side. Without
// a movie size the rectangle is empty.
INSTANTIATE_TEST_SUITE_P(
    All, MediaFit,
    testing::Values(MediaCase{"640x360 upright", {720, 405}, {640, 360}, {0, 0, 720, 405}},
                    MediaCase{"640x360 lying", {1280, 720}, {640, 360}, {0, 0, 1280, 720}},
                    MediaCase{"640x480 upright", {720, 405}, {640, 480}, {90, 0, 540, 405}},
                    MediaCase{"no movie size", {720, 405}, {0, 0}, {}}));

struct ProgressCase {
    const char* name;
    double seconds;
    int countTime;
    double percent;
};
class ProgressFill : public testing::TestWithParam<ProgressCase> {};
// Seconds lose their fraction before the division: 30.7 of 60 counts as 30, exactly 50 percent.
TEST_P(ProgressFill, IsWholeSecondsOfTheDurationWithinZeroToHundred) {
    const ProgressCase& c = GetParam();
    EXPECT_DOUBLE_EQ(VideoGeometry::progressPercent(c.seconds, c.countTime), c.percent) << c.name;
}
// Comparisons with NaN are false, so limiting to a range does not by itself catch it.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
// 75 of 60 would be 125 and is held at 100; -3 is held at 0. A duration of zero or less gives 0
// instead of a division.
INSTANTIATE_TEST_SUITE_P(
    All, ProgressFill,
    testing::Values(ProgressCase{"half way", 30.7, 60, 50}, ProgressCase{"seconds are cut", 0.9, 10, 0},
                    ProgressCase{"no duration", 12, 0, 0}, ProgressCase{"a negative duration", 12, -5, 0},
                    ProgressCase{"a time that is no number", kNaN, 60, 0},
                    ProgressCase{"beyond the end", 75, 60, 100}, ProgressCase{"before the start", -3, 60, 0},
                    ProgressCase{"the end", 60, 60, 100}));

TEST(TeacherHead, IsTheAreaHeightLessItsWholeOffsets) {
    // Each offset is cut on its own: 405 - 60 - 60 = 285. Cutting their sum of 121.5 would give
    // 284.
    EXPECT_DOUBLE_EQ(VideoGeometry::headWidth(405, 60.75, 60.75), 285);
}

} // namespace
