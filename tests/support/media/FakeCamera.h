#pragma once

#include "platform/media/ICamera.h"

#include <QMap>
#include <QMutex>

namespace vexa::test {

// A camera that gives a moving test picture (YUV 4:2:0) when the test pumps it.
class FakeCamera final : public platform::media::ICamera {
public:
    FakeCamera(QString name, int index,
               platform::media::CameraPosition position = platform::media::CameraPosition::Front)
        : name_(std::move(name))
        , index_(index)
        , position_(position) {}

    QString name() const override { return name_; }
    int index() const override { return index_; }
    platform::media::CameraPosition position() const override { return position_; }
    platform::media::CameraSettings settings() const override;
    void setMode(int width, int height, double fps, bool favorArea) override;
    void setQuality(int bandwidth, int quality) override;
    void setKeyFrameInterval(int frames) override;
    int addFrameListener(FrameListener listener) override;
    void removeFrameListener(int id) override;

    void pump(int frames);
    int listenerCount() const;

private:
    QString name_;
    int index_;
    platform::media::CameraPosition position_;
    // Guards the settings, the listeners and nextId_; it is mutable so that const getters can lock
    // it.
    mutable QMutex mutex_;
    platform::media::CameraSettings settings_;
    QMap<int, FrameListener> listeners_;
    int nextId_ = 1;
    // Carries on across pump() calls, so the picture keeps moving instead of starting over.
    int frame_ = 0;
};

} // namespace vexa::test
