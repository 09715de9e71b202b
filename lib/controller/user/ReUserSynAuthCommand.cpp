/*
 * Applies one granted or withdrawn right to a participant. execute() copies the notice into
 * members, looks up the participant and the own user, then branches on the right to one handler;
 * the handlers take no arguments and read those members. Each handler first sets the right on the
 * auth controller, as the right's own constant when granted and 0 when withdrawn.
 */
#include "lib/controller/user/ReUserSynAuthCommand.h"
#include "lib/constants/UserAuthType.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/events/packer/user/PackUserSynAuthEvent.h"
#include "lib/model/IUserModel.h"
#include "lib/user/IAuthController.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ReUserSynAuthCommand::resolve() {
    userModel_ = inject<IUserModel>();
}

void ReUserSynAuthCommand::execute() {
    const auto& notice = event<PackUserSynAuthEvent>();
    userId = notice.userId;
    auth = notice.auth;
    isOn = notice.isOn;
    auto users = userModel_;
    user = users->getUser(userId);
    userself = users->userself();
    // The handlers use the auth controller without a test of their own, so a participant without
    // one has to be turned away here.
    if (!user || !user->authController() || !user->uservo()) {
        Logger::log(
            QStringLiteral("ReUserSynAuthCommand unknown user %1, right %2 ignored").arg(userId).arg(auth));
        return;
    }
    switch (auth) {
    case UserAuthType::SPEAK:
        speakAuthOnOff();
        break;
    case UserAuthType::DRAWING:
        paintAuthOnOff();
        break;
    case UserAuthType::CHITCHAT:
        chatAuthOnOff();
        break;
    case UserAuthType::CAMERA:
        cameraAuthOnOff();
        break;
    // Another right value changes nothing and is not logged.
    default:
        break;
    }
}

void ReUserSynAuthCommand::speakAuthOnOff() {
    if (isOn) {
        user->authController()->setAudioAuth(UserAuthType::SPEAK);
    } else {
        user->authController()->setAudioAuth(0);
        user->updateSpeakOn(false, isSelf());
        // Without the right nobody may be heard: the own microphone stops publishing, another
        // participant's audio stops playing.
        dispatch(UserAudioEvent(UserAudioEvent::CLOSE, userId));
    }
    user->updateAudioAuth(isOn, isSelf());
}

void ReUserSynAuthCommand::paintAuthOnOff() {
    user->authController()->setPaintAuth(isOn ? UserAuthType::DRAWING : 0);
    // The brush selection is dropped only when the own user loses the right; another participant's
    // loss just updates his state.
    if (!isOn && isSelf()) dispatch(PaintEvent(PaintEvent::PAINT_BRUSH_SELECT_CANCEL));
    user->updatePaintAuth(isOn, isSelf());
}

void ReUserSynAuthCommand::chatAuthOnOff() {
    user->authController()->setChatAuth(isOn ? UserAuthType::CHITCHAT : 0);
}

void ReUserSynAuthCommand::cameraAuthOnOff() {
    user->authController()->setCameraAuth(isOn ? UserAuthType::CAMERA : 0);
    // Withdrawing the right also clears the camera state in the model; granting it does not switch
    // the camera on.
    if (!isOn) inject<IUserModel>()->setVideoOn(user->userId(), false);
    user->updateVideoAuth(isOn);
}

} // namespace vexa::lib
