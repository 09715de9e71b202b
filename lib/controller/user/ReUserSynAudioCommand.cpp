/*
 * Stores a participant's reported speaking state on his user object, then raises the audio event
 * that opens or closes his sound. resolve() fetches the user model that execute() works on, so it
 * has to run first.
 */
#include "lib/controller/user/ReUserSynAudioCommand.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/events/packer/user/PackUserSynAudioEvent.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ReUserSynAudioCommand::resolve() {
    userModel_ = inject<IUserModel>();
}

void ReUserSynAudioCommand::execute() {
    const UserVOPtr record = event<PackUserSynAudioEvent>().user;
    if (!record) return;
    auto users = userModel_;
    const IUserPtr user = users->getUser(record->userId);
    if (!user) {
        Logger::log(QStringLiteral("ReUserSynAudioCommand unknown user %1 ignored").arg(record->userId));
        return;
    }
    const IUserPtr self = users->userself();
    // The state is stored before the rooms are compared, so a speaker in room 3 is still marked
    // while the own room is 2.
    user->updateSpeakOn(record->isSpeakOn, user == self);
    // Only the own room is heard: a speaker of another group stays silent here.
    if (record->isSpeakOn && self && user->roomId() == self->roomId())
        dispatch(UserAudioEvent(UserAudioEvent::OPEN, user->userId()));
    else if (!record->isSpeakOn)
        dispatch(UserAudioEvent(UserAudioEvent::CLOSE, user->userId()));
}

} // namespace vexa::lib
