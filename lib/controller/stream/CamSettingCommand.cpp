/*
 * Routes one camera change to the setter that matches the event's property, taking the arguments
 * from its value map; an unmatched property does nothing.
 */
#include "lib/controller/stream/CamSettingCommand.h"

#include "lib/constants/CamSettingConst.h"
#include "lib/events/CamSettingEvent.h"
#include "lib/model/ICamModel.h"

namespace vexa::lib {

void CamSettingCommand::resolve() {
    camModel_ = inject<ICamModel>();
}

void CamSettingCommand::execute() {
    const auto& e = event<CamSettingEvent>();
    const QVariantMap& v = e.value;
    auto cam = camModel_;
    if (e.property == CamSettingConst::KFI) {
        cam->setKeyFrameInterval(v.value(QStringLiteral("kfi")).toInt());
    } else if (e.property == CamSettingConst::MODE) {
        // Missing keys read as 0, except favorArea, which defaults to true: width 640, height 480
        // and fps 15 alone call setMode(640, 480, 15.0, true).
        cam->setMode(v.value(QStringLiteral("width")).toInt(), v.value(QStringLiteral("height")).toInt(),
                     v.value(QStringLiteral("fps")).toDouble(),
                     v.value(QStringLiteral("favorArea"), true).toBool());
    } else if (e.property == CamSettingConst::QUALITY) {
        cam->setQuality(v.value(QStringLiteral("quality")).toInt());
    }
    // "cam.px", "cam.fps" and "cam.favorArea" change nothing on their own.
}

} // namespace vexa::lib
