#pragma once

#include <QString>
#include <QVideoFrame>

#include <functional>

namespace vexa::platform::media {

enum class CameraPosition { Unknown, Front, Back };

struct CameraSettings {
    int width = 160;
    int height = 120;
    double fps = 15;
    bool favorArea = true;
    int bandwidth = 16384; // bytes per second, 0 = no limit
    int quality = 0;       // 0-100, 0 = whatever the bandwidth allows
    int keyFrameInterval = 15;
};

// A camera. Frames reach listeners on the capture thread.
class ICamera {
public:
    using FrameListener = std::function<void(const QVideoFrame& frame)>;

    virtual ~ICamera() = default;
    virtual QString name() const = 0;
    virtual int index() const = 0;
    virtual CameraPosition position() const = 0;
    virtual CameraSettings settings() const = 0;
    // Sets the capture mode; the device may pick the nearest mode it has, which settings() shows.
    virtual void setMode(int width, int height, double fps, bool favorArea = true) = 0;
    virtual void setQuality(int bandwidth, int quality) = 0;
    virtual void setKeyFrameInterval(int frames) = 0;
    virtual int addFrameListener(FrameListener listener) = 0;
    virtual void removeFrameListener(int id) = 0;
};

} // namespace vexa::platform::media
