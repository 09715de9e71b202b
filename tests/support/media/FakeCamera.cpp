/*
 * Keeps camera settings and frame listeners behind one mutex and draws frames only when pump() is
 * called. Each frame is built in the calling thread from the current settings and handed to the
 * listeners before the next one is drawn.
 */
#include "support/media/FakeCamera.h"

#include <QVideoFrameFormat>

#include <cstring>

namespace vexa::test {

platform::media::CameraSettings FakeCamera::settings() const {
    QMutexLocker lock(&mutex_);
    return settings_;
}

void FakeCamera::setMode(int width, int height, double fps, bool favorArea) {
    QMutexLocker lock(&mutex_);
    settings_.width = width;
    settings_.height = height;
    settings_.fps = fps;
    settings_.favorArea = favorArea;
}

void FakeCamera::setQuality(int bandwidth, int quality) {
    QMutexLocker lock(&mutex_);
    settings_.bandwidth = bandwidth;
    settings_.quality = quality;
}

void FakeCamera::setKeyFrameInterval(int frames) {
    QMutexLocker lock(&mutex_);
    settings_.keyFrameInterval = frames;
}

int FakeCamera::addFrameListener(FrameListener listener) {
    QMutexLocker lock(&mutex_);
    listeners_.insert(nextId_, std::move(listener));
    return nextId_++;
}

void FakeCamera::removeFrameListener(int id) {
    QMutexLocker lock(&mutex_);
    listeners_.remove(id);
}

int FakeCamera::listenerCount() const {
    QMutexLocker lock(&mutex_);
    return int(listeners_.size());
}

void FakeCamera::pump(int frames) {
    for (int n = 0; n < frames; ++n) {
        // Settings are copied anew for each frame, so a mode change during a pump shows from the
        // next frame on.
        const auto s = settings();
        QVideoFrame f(QVideoFrameFormat(QSize(s.width, s.height), QVideoFrameFormat::Format_YUV420P));
        if (!f.map(QVideoFrame::WriteOnly)) return;
        // The brightness is a diagonal ramp that moves by 4 per frame: x 10, y 20 in frame 3 gives
        // 42.
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                f.bits(0)[y * f.bytesPerLine(0) + x] = uchar((x + y + frame_ * 4) & 0xff);
        // Both colour planes get the neutral value 128, and their height is rounded up for odd
        // picture heights.
        for (int p = 1; p <= 2; ++p)
            std::memset(f.bits(p), 128, size_t(f.bytesPerLine(p)) * size_t((s.height + 1) / 2));
        f.unmap();
        ++frame_;
        // Listeners run under the lock, and QMutex is not recursive, so a listener must not call
        // this camera's locking methods.
        QMutexLocker lock(&mutex_);
        for (const auto& l : std::as_const(listeners_))
            l(f);
    }
}

} // namespace vexa::test
