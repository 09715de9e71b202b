/*
 * Checks clips loaded from document fixtures: label and frame listeners, drawing, and ticking by a
 * timer. Calling tick() moves a playing clip by one frame, and ClipTicker makes that call on each
 * interval of a manual clock. The listener tests also cover callbacks that remove listeners, or
 * destroy the ticker itself, in the middle of a tick.
 */
#include "platform/loader/ClipMovie.h"
#include "platform/ManualTimerService.h"
#include "platform/loader/ClipTicker.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace vexa;
using platform::ClipMovie;

namespace {

// Gives null when the file cannot be opened or is not a package, so callers assert on the clip
// before using it.
std::shared_ptr<ClipMovie> documentClip(const char* name) {
    QFile f(QStringLiteral(VEXA_TEST_FIXTURES "/documents/") + name);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    auto package = platform::ClipPackage::fromBytes(f.readAll());
    return package ? std::make_shared<ClipMovie>(package) : nullptr;
}

// What the frame at the clip's top right shows: the fixtures draw each scene or page in one colour.
QRgb colourOf(const QImage& image) {
    // Reads two pixels in from the right and bottom edges, so the image must be at least 2 by 2.
    return image.pixel(image.width() - 2, image.height() - 2);
}

} // namespace

TEST(ClipMovieListeners, ALabelNotifiesEveryTimeThePlayheadEntersItsFrameUntilRemoved) {
    auto clip = documentClip("labels.swf");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sceneNames(), QStringList({"Scene 1", "Scene 2"}));
    QStringList heard;
    const int b = clip->addLabelListener(1, "b", [&] { heard << QString::number(clip->currentFrame()); });
    clip->addLabelListener(1, "c", [&] { heard << "c"; });
    // An id of 0 means that no listener was added.
    EXPECT_EQ(clip->addLabelListener(0, "b", [] {}), 0) << "no such label in that scene";
    EXPECT_EQ(clip->addLabelListener(5, "b", [] {}), 0) << "no such scene";

    clip->gotoAndStop(40, "Scene 2");
    // Starts two frames before the label: the ticks reach 39, 40 and 41, so "b" is heard once
    // more, after the jump to 40 already reported it.
    clip->gotoAndPlay(38, "Scene 2");
    clip->tick();
    clip->tick(); // enters 40 by playing
    clip->tick();
    EXPECT_EQ(heard, QStringList({"40", "40"}));
    clip->removeListener(b);
    clip->gotoAndStop(40, "Scene 2");
    clip->gotoAndStop(60, "Scene 2");
    EXPECT_EQ(heard, QStringList({"40", "40", "c"}));
}

TEST(ClipMovieListeners, FrameListenersHearEveryTickStoppedOrNotAndMayUnsubscribeThemselves) {
    auto clip = documentClip("scenes.swf");
    ASSERT_TRUE(clip);
    clip->stop();
    int ticks = 0, other = 0;
    int self = 0;
    self = clip->addFrameListener([&] {
        ++ticks;
        clip->removeListener(self);
        // Relies on ids being handed out in sequence, so that self + 1 is the listener added next.
        // The variable is captured by reference because its value is known only after
        // addFrameListener returns.
        clip->removeListener(self + 1); // the next listener, removed during this tick, is not called
    });
    clip->addFrameListener([&] { ++other; });
    clip->tick();
    clip->tick();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(clip->listenerCount(), 0);
    EXPECT_EQ(clip->currentFrame(), 1) << "stopped: the playhead stays";
}

TEST(ClipMovieDrawing, DrawsTheCurrentFrameOverAnOpaquePictureOfTheGivenSize) {
    auto clip = documentClip("labels.swf");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->width(), 32);
    EXPECT_EQ(clip->height(), 24);
    clip->gotoAndStop(45, "Scene 2");
    const QImage same = clip->drawInto(QSize(32, 24), true);
    EXPECT_FALSE(same.hasAlphaChannel());
    EXPECT_EQ(colourOf(same), QColor(0, 200, 0).rgb());
    const QImage larger = clip->drawInto(QSize(64, 48), true);
    EXPECT_EQ(larger.size(), QSize(64, 48));
    // The clip covers 32 by 24 of the 64 by 48 picture, so (20, 20) lies on it and (40, 30) beyond
    // it.
    EXPECT_EQ(larger.pixel(20, 20), QColor(0, 200, 0).rgb());
    EXPECT_EQ(larger.pixel(40, 30), QColor(Qt::white).rgb())
        << "drawn at the stage's own scale, the rest opaque white";
}

TEST(ClipTicker, TicksTheClipAtItsFrameRateUntilStoppedEvenFromInsideATick) {
    auto clip = documentClip("scenes.swf");
    ASSERT_TRUE(clip);
    platform::ManualTimerService timers;
    auto ticker = std::make_unique<platform::ClipTicker>(clip, &timers);
    EXPECT_EQ(ticker->interval(), 83) << "12 frames a second";
    int frames = 0;
    ticker->setOnFrame([&] { ++frames; });
    clip->gotoAndPlay(1, "intro");
    ticker->start();
    // Ends exactly on the third interval, at 249 ms, by which time play has crossed from intro
    // into p1.
    timers.advance(83 * 3);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(clip->currentSceneName(), "p1");
    EXPECT_EQ(clip->currentFrame(), 2);

    // The ticker is destroyed while its own tick is still running, so after the clip's tick
    // returns it must not touch its members or call the frame callback, and its timer must be gone
    // as well.
    clip->addFrameListener([&] { ticker.reset(); });
    timers.advance(83);
    EXPECT_FALSE(ticker);
    EXPECT_EQ(frames, 3) << "a ticker ended by its own tick does not call back";
    EXPECT_EQ(timers.pendingCount(), 0);
}
