#pragma once

#include <QString>

namespace vexa::platform::media {
class ICamera;
}

namespace vexa::lib {

// The camera to publish: the default one is never the screen-share camera. An empty name means the
// default camera.
class ICamModel {
public:
    virtual ~ICamModel() = default;

    virtual platform::media::ICamera* getCam(const QString& name = QString()) = 0;
    virtual void setKeyFrameInterval(int interval, const QString& name = QString()) = 0;
    // -1 when that camera was not acquired; never acquires one.
    virtual int getKeyFrameInterval(const QString& name = QString()) const = 0;
    virtual void setMode(int width, int height, double fps, bool favorArea = true,
                         const QString& name = QString()) = 0;
    // 0-100, with no bandwidth limit.
    virtual void setQuality(int quality, const QString& name = QString()) = 0;
};

} // namespace vexa::lib
