/*
 * Copies a screen-share notice into the setting record of the room it names, then announces
 * SYNC_SCREEN_SHARE. SyncScrrenShareCommand reads the on flag and stream name from such a record,
 * so the fields must be written before the event goes out.
 */
#include "lib/controller/system/ReSystemSyncScreenShareCommand.h"

#include "lib/events/ScreenShareEvent.h"
#include "lib/events/packer/system/PackSystemEvent.h"
#include "lib/model/IRoomSettingModel.h"
#include "lib/service/parse/system/PackSystemOut_11.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ReSystemSyncScreenShareCommand::resolve() {
    roomSettingModel_ = inject<IRoomSettingModel>();
}

void ReSystemSyncScreenShareCommand::execute() {
    const auto* notice = std::any_cast<PackSystemOut_11>(&event<PackSystemEvent>().value);
    if (!notice) return;
    const auto setting = roomSettingModel_->getRoomSettingByRoomId(notice->roomId);
    // The record is not created here; a room without one drops the notice, and no event follows.
    if (!setting) {
        Logger::log_fc(
            QStringLiteral("video"),
            QStringLiteral("ReSystemSyncScreenShareCommand: room %1 has no setting").arg(notice->roomId));
        return;
    }
    setting->isScreenShare = notice->isOn;
    setting->screenWidth = notice->screenWidth;
    setting->screenHeight = notice->screenHeight;
    setting->screenShareStreamName = notice->streamName;
    dispatch(ScreenShareEvent(ScreenShareEvent::SYNC_SCREEN_SHARE));
}

} // namespace vexa::lib
