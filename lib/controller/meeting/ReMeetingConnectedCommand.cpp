/*
 * Applies the server's answer to the meeting login to the local models. The socket service is told
 * first, then the own user record is stored, then the held meeting record takes over status,
 * session mode, mode and setting bits. The flag behind applied() turns true only at the end, so a
 * subclass that runs execute() first can test it before going on.
 */
#include "lib/controller/meeting/ReMeetingConnectedCommand.h"
#include "lib/constants/GlobalSettingConst.h"
#include "lib/constants/MeetingStatus.h"
#include "lib/constants/UserRoleType.h"
#include "lib/controller/session/RecordJson.h"
#include "lib/events/packer/meeting/PackMeetingEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/FlashCookie.h"
#include "lib/utils/Logger.h"

#include <QDateTime>
#include <QVariantList>

namespace vexa::lib {

void ReMeetingConnectedCommand::resolve() {
    socketService_ = inject<ISocketService>();
    userModel_ = inject<IUserModel>();
    meetingModel_ = inject<IMeetingModel>();
}

void ReMeetingConnectedCommand::execute() {
    const auto& reply = event<PackMeetingEvent>();
    // An answer without a user returns before loginAnswered(), so the socket service is not told
    // of a successful login.
    if (!reply.obj || !reply.obj->user) {
        Logger::error(QStringLiteral("error"),
                      QStringLiteral("ReMeetingConnectedCommand reply without a user"));
        return;
    }
    const PackMeetingObj& obj = *reply.obj;
    // The login is answered; the attempts are forgiven only once the session has stood a while, so
    // a server that answers and then cuts ends in the server-down alert.
    socketService_->loginAnswered(ClientConfig::stableTime);
    Logger::log(QStringLiteral("[lib] ReMeetingConnectedCommand obj=") +
                RecordJson::text(RecordJson::meetingReply(obj)));

    const UserVOPtr record = obj.user;
    record->setLastRoomId(record->roomId);

    auto users = userModel_;
    if (record->role == UserRoleType::EMBED_GUEST) {
        FlashCookie::setValue(FlashCookie::USER_ID,
                              QVariantList{QDateTime::currentDateTime(), record->userId});
        // The old own user is removed by its own id, because the guest record in the reply may
        // carry a different one.
        if (const IUserPtr old = users->userself()) users->removeUser(old->userId());
        if (IUserPtr guest = users->createUser(record->role)) {
            guest->setUservo(record);
            users->addUser(guest);
            users->setUserself(guest);
        }
    } else {
        users->updateUserVO(record->userId, *record);
    }

    const MeetingVOPtr meeting = meetingModel_->meetingVO();
    if (meeting) {
        meeting->status = obj.currentClassMode;
        meeting->setting = obj.setting;
        meeting->currentSessionMode = obj.currentSessionMode;
        meeting->mode = obj.mode;
        int setting = meeting->setting;
        // Exactly one teaching bit stays set: VIDEO_TEACHING mode sets the video bit and clears
        // the audio bit, and every other mode does the reverse. The remaining bits keep the values
        // from the reply.
        if (meeting->mode == MeetingStatus::VIDEO_TEACHING) {
            setting |= GlobalSettingConst::VIDEO_TEACHING;
            setting &= ~GlobalSettingConst::AUDIO_TEACHING;
        } else {
            setting |= GlobalSettingConst::AUDIO_TEACHING;
            setting &= ~GlobalSettingConst::VIDEO_TEACHING;
        }
        meeting->setting = setting;
    }
    // Reached without a meeting record too, since the user part has been applied by then.
    applied_ = true;
}

} // namespace vexa::lib
