/*
 * Chooses between reopening the own share and syncing another one, by comparing the own id with
 * the one in the room's stream name. The sharer himself gets OPEN_SCREEN_SHARE if the share is
 * still on and otherwise nothing; a different or unreadable id leads to SYNC_SCREEN_SHARE.
 */
#include "lib/controller/system/CheckScreenShareCommand.h"

#include "lib/events/ScreenShareEvent.h"
#include "lib/model/IRoomSettingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/ClientConfig.h"

namespace vexa::lib {

void CheckScreenShareCommand::resolve() {
    userModel_ = inject<IUserModel>();
    roomSettingModel_ = inject<IRoomSettingModel>();
}

void CheckScreenShareCommand::execute() {
    const IUserPtr self = userModel_->userself();
    if (!self) return;
    const auto setting = roomSettingModel_->getRoomSettingByRoomId(self->roomId());
    if (!setting) return;
    if (sharerId(setting->screenShareStreamName, ClientConfig::talvorScreenShare) == self->userId()) {
        if (setting->isScreenShare) dispatch(ScreenShareEvent(ScreenShareEvent::OPEN_SCREEN_SHARE));
        return;
    }
    dispatch(ScreenShareEvent(ScreenShareEvent::SYNC_SCREEN_SHARE));
}

int CheckScreenShareCommand::sharerId(const QString& streamName, const QString& baseName) {
    const qsizetype at = baseName.isEmpty() ? 0 : streamName.indexOf(baseName);
    if (at < 0) return 0;
    const QString rest = streamName.mid(at + baseName.size());
    qsizetype digits = 0;
    while (digits < rest.size() && rest.at(digits) >= u'0' && rest.at(digits) <= u'9')
        ++digits;
    bool ok = false;
    // With the base name "share", "share42_1" gives 42. Without digits, or with more than an int
    // can hold, toInt fails and the answer is 0.
    const int id = rest.left(digits).toInt(&ok);
    return ok ? id : 0;
}

} // namespace vexa::lib
