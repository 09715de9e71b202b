#pragma once

#include "platform/media/ICamera.h"

#include <QCameraDevice>
#include <QMap>
#include <QMutex>

#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoSink;

namespace vexa::platform::media {

// A Qt Multimedia camera, running while anyone listens. Pictures come on the main thread from the
// capture session's sink; listeners must only queue them.
class QtCamera final : public ICamera {
public:
    QtCamera(const QCameraDevice& device, int index);
    ~QtCamera() override;

    QString name() const override { return device_.description(); }
    int index() const override { return index_; }
    CameraPosition position() const override;
    CameraSettings settings() const override;
    void setMode(int width, int height, double fps, bool favorArea) override;
    void setQuality(int bandwidth, int quality) override;
    void setKeyFrameInterval(int frames) override;
    int addFrameListener(FrameListener listener) override;
    void removeFrameListener(int id) override;

private:
    void applyFormat();

    QCameraDevice device_;
    int index_;
    mutable QMutex mutex_;
    CameraSettings settings_;
    QMap<int, FrameListener> listeners_;
    int nextId_ = 1;
    std::unique_ptr<QCamera> camera_;
    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<QVideoSink> sink_;
};

} // namespace vexa::platform::media
