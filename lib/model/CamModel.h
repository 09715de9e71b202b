#pragma once

#include "framework/Injector.h"
#include "lib/model/ICamModel.h"

#include <QHash>

namespace vexa::platform::media {
class IMediaDevices;
}

namespace vexa::lib {

// The cameras by name; the default one, under "default", is the first that is not the screen-share
// camera, and under the desktop player type a back camera gives way to the camera at position "1".
class CamModel final : public fw::Actor, public ICamModel {
public:
    static inline const QString DEFAULT = QStringLiteral("default");
    // The runtime's player type; an installed application reports "Desktop".
    static inline QString playerType = QStringLiteral("Desktop");

    platform::media::ICamera* getCam(const QString& name = QString()) override;
    void setKeyFrameInterval(int interval, const QString& name = QString()) override;
    int getKeyFrameInterval(const QString& name = QString()) const override;
    void setMode(int width, int height, double fps, bool favorArea = true,
                 const QString& name = QString()) override;
    void setQuality(int quality, const QString& name = QString()) override;

private:
    platform::media::IMediaDevices* devices() const;
    platform::media::ICamera* defaultCamera(platform::media::IMediaDevices& devices) const;

    QHash<QString, platform::media::ICamera*> _cams;
};

} // namespace vexa::lib
