/*
 * Runs the own user's arrival steps in order: the ticker message, the stream check, then two
 * further commands for the leader and the users' audio.
 */
#include "lib/controller/group/SelfJoinMainRoomCommand.h"

#include "framework/CommandMap.h"
#include "lib/constants/UserConstants.h"
#include "lib/controller/media/InitLeaderCommand.h"
#include "lib/controller/media/InitUsersAudioCommand.h"
#include "lib/events/CheckUserStreamsEvent.h"
#include "lib/model/IMessageModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void SelfJoinMainRoomCommand::resolve() {
    userModel_ = inject<IUserModel>();
    messageModel_ = inject<IMessageModel>();
}

void SelfJoinMainRoomCommand::execute() {
    const IUserPtr self = userModel_->userself();
    // The record is checked along with the user because the message and the mainTeacher test below
    // both dereference it.
    if (!self || !self->uservo()) {
        Logger::log_fc(QStringLiteral("group"), QStringLiteral("SelfJoinMainRoomCommand: no own user"));
        return;
    }
    messageModel_->sendMarqueeMsg(*self->uservo(), 535);
    dispatch(CheckUserStreamsEvent(CheckUserStreamsEvent::CHECK_AUDIO_VIDEO, self->roomId(), self->userId()));
    // Skipped when the own user is the main teacher; the audio step runs either way.
    if (self->uservo()->mainTeacher != UserConstants::MAIN_TEACHER) commandMap().execute<InitLeaderCommand>();
    commandMap().execute<InitUsersAudioCommand>();
}

} // namespace vexa::lib
