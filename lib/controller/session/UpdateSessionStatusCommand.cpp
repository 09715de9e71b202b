/*
 * Derives a status from the meeting's currentSessionMode and hands it back inside the very event
 * that triggered the command. A fresh TopStatusVO gets the phase, a label and the right to edit,
 * and is then stored in the event with the room id. Listeners that read statusvo therefore have to
 * run after this command.
 */
#include "lib/controller/session/UpdateSessionStatusCommand.h"

#include "lib/constants/MeetingStatus.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/MeetingEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/LanguageUtil.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void UpdateSessionStatusCommand::resolve() {
    meetingModel_ = inject<IMeetingModel>();
    userModel_ = inject<IUserModel>();
}

void UpdateSessionStatusCommand::execute() {
    const auto& modeChange = event<MeetingEvent>();
    const MeetingVOPtr meeting = meetingModel_->meetingVO();
    const IUserPtr self = userModel_->userself();
    const int phase = meeting ? meeting->currentSessionMode : 0;

    auto status = std::make_shared<TopStatusVO>();
    status->status = phase;
    switch (phase) {
    case MeetingStatus::SESSION_BEGIN:
        status->label = LanguageUtil::getInstance().getText(539);
        break;
    case MeetingStatus::SESSION_ON:
        status->label = meeting->topTitle;
        break;
    case MeetingStatus::SESSION_DISCUSSION:
        status->label = LanguageUtil::getInstance().getText(170);
        break;
    case MeetingStatus::SESSION_BREAK:
        status->label = LanguageUtil::getInstance().getText(541);
        break;
    case MeetingStatus::SESSION_END:
        status->label = LanguageUtil::getInstance().getText(542);
        break;
    // An unlisted phase keeps the label's initial value, though its number is still passed on.
    default:
        break;
    }
    const UserVOPtr selfVo = self ? self->uservo() : nullptr;
    const int role = selfVo ? selfVo->role : -1;
    status->editStatusAuth = role == UserRoleType::TEACHER || role == UserRoleType::TECH_SUPPORT;
    // Once the session has ended even staff lose the edit right, so this must follow the role
    // test.
    if (phase == MeetingStatus::SESSION_END) status->editStatusAuth = false;

    Logger::log(QStringLiteral("UpdateSessionStatus  vo") + QString::number(phase));
    // The event is held by const reference, so roomId and statusvo can be written only as long as
    // MeetingEvent declares them mutable.
    modeChange.roomId = self ? self->roomId() : 0;
    modeChange.statusvo = status;
}

} // namespace vexa::lib
