/*
 * Carries a microphone tap three ways in turn: a request sent through the own user, the own
 * speaking flag, and a UserAudioEvent that opens or closes the audio for that user id.
 */
#include "app/controller/menu/MenuSoundBtnClick.h"
#include "lib/events/MenuViewEvent.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/model/IUserModel.h"
#include "lib/user/IUser.h"
#include "lib/utils/Logger.h"

namespace vexa::app {

using namespace vexa::lib;

void MenuSoundBtnClick::resolve() {
    userModel_ = inject<IUserModel>();
}

void MenuSoundBtnClick::execute() {
    const bool on = event<MenuViewEvent>().isOn;
    Logger::log(QStringLiteral("MenuSoundBtnClick:: ") +
                (on ? QStringLiteral("打开麦克风") : QStringLiteral("关闭麦克风")));
    const IUserPtr self = userModel_->userself();
    if (!self) return; // left the session meanwhile
    self->sendSpeakOn(on);
    // The flag follows the button at once; no reply to the request is awaited here.
    self->updateSpeakOn(on, true);
    dispatch(UserAudioEvent(on ? UserAudioEvent::OPEN : UserAudioEvent::CLOSE, self->userId()));
}

} // namespace vexa::app
