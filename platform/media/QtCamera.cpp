/*
 * Runs a camera only while it has listeners: the first addFrameListener() builds camera, session
 * and sink and starts them, and removing the last listener takes them down. Each picture goes from
 * the sink to the listeners under mutex_, which also guards the settings but not the camera
 * objects. Settings outlast a capture, so a mode chosen while the camera is off is applied by
 * applyFormat() at the next start.
 */
#include "platform/media/QtCamera.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QVideoSink>

#include <cmath>

namespace vexa::platform::media {

QtCamera::QtCamera(const QCameraDevice& device, int index)
    : device_(device)
    , index_(index) {}

QtCamera::~QtCamera() {
    if (camera_) camera_->stop();
}

CameraPosition QtCamera::position() const {
    switch (device_.position()) {
    case QCameraDevice::FrontFace:
        return CameraPosition::Front;
    case QCameraDevice::BackFace:
        return CameraPosition::Back;
    default:
        return CameraPosition::Unknown;
    }
}

CameraSettings QtCamera::settings() const {
    QMutexLocker lock(&mutex_);
    return settings_;
}

void QtCamera::setMode(int width, int height, double fps, bool favorArea) {
    {
        QMutexLocker lock(&mutex_);
        settings_.width = width;
        settings_.height = height;
        settings_.fps = fps;
        settings_.favorArea = favorArea;
    }
    // Called after the lock is released, because applyFormat() takes the same non-recursive mutex
    // again.
    applyFormat();
}

void QtCamera::applyFormat() {
    // The nearest mode the device has: the closest area (or the closest rate when the rate is
    // favoured), then the other.
    const CameraSettings s = settings();
    QCameraFormat best;
    double bestScore = 1e18;
    for (const QCameraFormat& f : device_.videoFormats()) {
        const double area =
            std::abs(double(f.resolution().width() * f.resolution().height()) - s.width * s.height);
        const double rate = std::abs(double(f.maxFrameRate()) - s.fps) * 10000;
        // The factor of 100 makes the favoured property outweigh the other. For 640x480 at 30 fps,
        // a 640x480 mode at 15 fps has area 0 and rate 150000, and an 800x600 mode at 30 fps has
        // area 172800 and rate 0. Favouring area, the first wins with 150000 against 17280000;
        // favouring rate, the second wins with 172800 against 15000000.
        const double score = s.favorArea ? area * 100 + rate : rate * 100 + area;
        if (score < bestScore) {
            bestScore = score;
            best = f;
        }
    }
    if (best.isNull()) return;
    {
        // From here settings() tells the mode chosen, not the one asked for. The rate is only
        // clamped: 60 fps asked of a mode from 15 to 30 becomes 30, while 20 stays 20.
        QMutexLocker lock(&mutex_);
        settings_.width = best.resolution().width();
        settings_.height = best.resolution().height();
        settings_.fps = qBound(double(best.minFrameRate()), s.fps, double(best.maxFrameRate()));
    }
    if (camera_) camera_->setCameraFormat(best);
}

void QtCamera::setQuality(int bandwidth, int quality) {
    QMutexLocker lock(&mutex_);
    settings_.bandwidth = bandwidth;
    settings_.quality = quality;
}

void QtCamera::setKeyFrameInterval(int frames) {
    QMutexLocker lock(&mutex_);
    settings_.keyFrameInterval = frames;
}

int QtCamera::addFrameListener(FrameListener listener) {
    int id;
    bool first;
    {
        QMutexLocker lock(&mutex_);
        first = listeners_.isEmpty();
        id = nextId_++;
        listeners_[id] = std::move(listener);
    }
    // Done outside the lock, since applyFormat() locks the mutex itself.
    if (first) {
        camera_ = std::make_unique<QCamera>(device_);
        session_ = std::make_unique<QMediaCaptureSession>();
        sink_ = std::make_unique<QVideoSink>();
        session_->setCamera(camera_.get());
        session_->setVideoSink(sink_.get());
        QObject::connect(sink_.get(), &QVideoSink::videoFrameChanged, sink_.get(),
                         [this](const QVideoFrame& f) {
                             // The lock is held during the calls, so a listener that adds or
                             // removes listeners or reads the settings from inside its call would
                             // deadlock.
                             QMutexLocker lock(&mutex_);
                             for (const auto& l : std::as_const(listeners_))
                                 l(f);
                         });
        applyFormat();
        camera_->start();
    }
    return id;
}

void QtCamera::removeFrameListener(int id) {
    bool last;
    {
        QMutexLocker lock(&mutex_);
        listeners_.remove(id);
        last = listeners_.isEmpty();
    }
    if (last && camera_) {
        camera_->stop();
        // The session goes before the sink and the camera it refers to.
        session_.reset();
        sink_.reset();
        camera_.reset();
    }
}

} // namespace vexa::platform::media
