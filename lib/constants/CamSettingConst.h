/*
 * Names the camera settings by text keys that share the prefix "cam.". The strings are inline, so
 * every source file that includes them uses the same objects.
 */
#pragma once

#include <QString>

namespace vexa::lib {

// Keys of the camera settings.
struct CamSettingConst {
    static inline const QString KFI = QStringLiteral("cam.keyFrameInterval");
    static inline const QString QUALITY = QStringLiteral("cam.quality");
    static inline const QString MODE = QStringLiteral("cam.mode");
    static inline const QString PX = QStringLiteral("cam.px");
    static inline const QString FPS = QStringLiteral("cam.fps");
    static inline const QString favorArea = QStringLiteral("cam.favorArea");
};

} // namespace vexa::lib
