/*
 * Looks up cameras through the device registry and keeps each one it gets, so that later calls
 * work on the same camera object. getCam checks the cache first and asks the registry only on a
 * miss. The setters go through it and so may acquire a camera, or do nothing when there is none;
 * getKeyFrameInterval reads the cache alone.
 */
#include "lib/model/CamModel.h"

#include "lib/utils/ClientConfig.h"
#include "lib/utils/Logger.h"
#include "platform/media/IMediaDevices.h"

namespace vexa::lib {

using namespace platform::media;

namespace {
const QString kVideo = QStringLiteral("video");

QString describe(const ICamera* camera) {
    if (!camera) return QStringLiteral("none");
    return QStringLiteral("%1 (%2)").arg(camera->name()).arg(camera->index());
}
} // namespace

IMediaDevices* CamModel::devices() const {
    // Both tests come before inject, so without a context or a mapping the result is null and
    // callers must check for it.
    if (!hasContext() || !injector().hasMapping<IMediaDevices>()) return nullptr;
    return inject<IMediaDevices>().get();
}

ICamera* CamModel::defaultCamera(IMediaDevices& d) const {
    const QStringList names = d.cameraNames();
    ICamera* chosen = nullptr;
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i) != ClientConfig::talvorCameraName) {
            // The camera is asked for by its place in the list, not by its name: with the
            // screen-share camera at 0 and a webcam at 1, this takes camera "1".
            chosen = d.camera(QString::number(i));
            break;
        }
    }
    if (chosen && playerType == QStringLiteral("Desktop") && chosen->position() == CameraPosition::Back) {
        ICamera* second = d.camera(QStringLiteral("1"));
        Logger::log_fc(kVideo,
                       QStringLiteral("back camera %1, taking %2").arg(describe(chosen), describe(second)));
        // This can be null when nothing is at "1"; getCam then stores nothing and the next call
        // chooses again.
        chosen = second;
    }
    return chosen;
}

ICamera* CamModel::getCam(const QString& name) {
    const QString key = name.isEmpty() ? DEFAULT : name;
    if (ICamera* stored = _cams.value(key)) return stored;
    IMediaDevices* d = devices();
    if (!d) return nullptr;
    ICamera* camera = name.isEmpty() ? defaultCamera(*d) : d->camera(name);
    // A name the device does not know is looked for again next time.
    if (camera) _cams.insert(key, camera);
    return camera;
}

void CamModel::setKeyFrameInterval(int interval, const QString& name) {
    if (ICamera* camera = getCam(name)) camera->setKeyFrameInterval(interval);
}

int CamModel::getKeyFrameInterval(const QString& name) const {
    const ICamera* camera = _cams.value(name.isEmpty() ? DEFAULT : name);
    return camera ? camera->settings().keyFrameInterval : -1;
}

void CamModel::setMode(int width, int height, double fps, bool favorArea, const QString& name) {
    ICamera* camera = getCam(name);
    if (!camera) return;
    camera->setMode(width, height, fps, favorArea);
    // Read back after the change, so the log shows what the camera reports rather than what was
    // asked for.
    const CameraSettings s = camera->settings();
    Logger::log_fc(kVideo, QStringLiteral("camera mode %1*%2, fps %3").arg(s.width).arg(s.height).arg(s.fps));
}

void CamModel::setQuality(int quality, const QString& name) {
    if (ICamera* camera = getCam(name)) camera->setQuality(0, quality);
}

} // namespace vexa::lib
