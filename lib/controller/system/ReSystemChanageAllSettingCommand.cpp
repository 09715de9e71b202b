/*
 * Applies a room-wide change of audio and camera settings to participants of the own room. execute
 * takes the packet from the event, picks the users by role and runs checkUserAuth twice for each,
 * for SPEAK and for CAMERA, so one packet can open one kind and close the other. An applied change
 * ends in a PackUserSynAuthEvent; speech also changes the user's state and opens or closes his
 * audio.
 */
#include "lib/controller/system/ReSystemChanageAllSettingCommand.h"
#include "lib/constants/UserAuthType.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/events/packer/system/PackSystemEvent.h"
#include "lib/events/packer/user/PackUserSynAuthEvent.h"
#include "lib/model/IUserModel.h"
#include "lib/service/parse/system/PackSystemOut_16.h"
#include "lib/user/IAuthController.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ReSystemChanageAllSettingCommand::resolve() {
    userModel_ = inject<IUserModel>();
}

void ReSystemChanageAllSettingCommand::execute() {
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // such events are ignored.
    const auto* value = std::any_cast<PackSystemOut_16>(&event<PackSystemEvent>().value);
    if (!value) return;
    auto users = userModel_;
    const IUserPtr self = users->userself();
    if (!self) return;
    const QList<IUserPtr> chosen = users->getRoomUserByRoles(self->roomId(), roles(value->allMember), false);
    for (const IUserPtr& user : chosen) {
        checkUserAuth(user, value->audioType, UserAuthType::SPEAK);
        checkUserAuth(user, value->vedioType, UserAuthType::CAMERA);
    }
}

QList<int> ReSystemChanageAllSettingCommand::roles(bool allMember) const {
    if (allMember)
        return {UserRoleType::MEMBER, UserRoleType::AUDITOR, UserRoleType::VIP_GUEST,
                UserRoleType::TRIAL_MEMBER};
    QList<int> out;
    // Walks the role numbers from 0 up to and including TRIAL_MEMBER; a role numbered above it
    // would not be reached.
    for (int role = 0; role <= UserRoleType::TRIAL_MEMBER; ++role)
        if (role != UserRoleType::TEACHER && role != UserRoleType::TECH_SUPPORT) out << role;
    return out;
}

void ReSystemChanageAllSettingCommand::checkUserAuth(const IUserPtr& user, int type, int right) {
    const bool isSelf = user == userModel_->userself();
    // 0 takes the right away, 1 grants it, and other numbers leave the user as he is.
    if (type == 0) {
        if (right == UserAuthType::SPEAK) {
            user->updateSpeakOn(false, isSelf);
            Logger::log(QStringLiteral("audio ReSystemChanageAllSettingCommand 关闭:") +
                        QString::number(user->userId()));
            dispatch(UserAudioEvent(UserAudioEvent::CLOSE, user->userId()));
        }
        dispatch(
            PackUserSynAuthEvent(PackUserSynAuthEvent::PACK_USER_SYN_AUTH, user->userId(), right, false));
    } else if (type == 1) {
        if (right == UserAuthType::SPEAK) {
            // The right is set ahead of updateSpeakOn and OPEN; a user without an auth controller
            // skips this step but still gets the rest.
            if (auto auth = user->authController()) auth->setAudioAuth(UserAuthType::SPEAK);
            user->updateSpeakOn(true, isSelf);
            Logger::log(QStringLiteral("audio ReSystemChanageAllSettingCommand 打开:") +
                        QString::number(user->userId()));
            dispatch(UserAudioEvent(UserAudioEvent::OPEN, user->userId()));
        }
        dispatch(PackUserSynAuthEvent(PackUserSynAuthEvent::PACK_USER_SYN_AUTH, user->userId(), right, true));
    }
}

} // namespace vexa::lib
