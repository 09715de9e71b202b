/*
 * Walks through the users of the own room and dispatches one audio event for each, OPEN when audio
 * is both granted and opened, otherwise CLOSE. It does so only with the audio connection up, the
 * login done and the own user known; before that it logs and leaves the streams alone.
 */
#include "lib/controller/media/InitUsersAudioCommand.h"

#include "lib/controller/media/UserAudioCommand.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/model/ISystemModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/stream/IStreamService.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void InitUsersAudioCommand::resolve() {
    streamService_ = inject<IStreamService>();
    systemModel_ = inject<ISystemModel>();
    userModel_ = inject<IUserModel>();
}

void InitUsersAudioCommand::execute() {
    const bool connected = streamService_->hasConnected(UserAudioCommand::AUDIO_FMS);
    const bool loggedIn = systemModel_->loginSuccessed();
    auto users = userModel_;
    const IUserPtr self = users->userself();
    // The log shows two of the three conditions, so a line with both flags true means that the own
    // user was missing.
    if (!connected || !loggedIn || !self) {
        Logger::log(QStringLiteral("InitUsersAudioCommand: %1 connected=%2 loginSuccessed=%3")
                        .arg(UserAudioCommand::AUDIO_FMS)
                        .arg(connected)
                        .arg(loggedIn));
        return;
    }
    for (const IUserPtr& user : users->getRoomUsers(self->roomId())) {
        const auto controller = user->authController();
        const AudioAuthVO audio = controller ? controller->checkAudioAuth() : AudioAuthVO();
        const bool heard = audio.auth() && audio.opened();
        dispatch(UserAudioEvent(heard ? UserAudioEvent::OPEN : UserAudioEvent::CLOSE, user->userId()));
    }
}

} // namespace vexa::lib
