/*
 * Works out which video and audio events the main teacher's current rights call for and dispatches
 * them. It needs the own user and the teacher in the same room, and a controller to ask for the
 * rights. Video that is not both granted and opened gets no event, while audio is settled either
 * way with OPEN or CLOSE.
 */
#include "lib/controller/media/InitLeaderCommand.h"

#include "lib/events/UserAudioEvent.h"
#include "lib/events/UserVideoEvent.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void InitLeaderCommand::resolve() {
    userModel_ = inject<IUserModel>();
}

void InitLeaderCommand::execute() {
    auto users = userModel_;
    const IUserPtr self = users->userself();
    const IUserPtr teacher = users->instructor();
    if (!self || !teacher || teacher->roomId() != self->roomId()) {
        Logger::log(QStringLiteral("InitLeaderCommand: no main teacher in the own room"));
        return;
    }
    const auto controller = teacher->authController();
    if (!controller) return;
    const int teacherId = teacher->userId();

    // A teacher whose camera is off or not granted is closed by the video-off handler, not here.
    const VideoAuthVO video = controller->checkVideoAuth();
    if (video.auth() && video.opened()) {
        const UserVOPtr own = self->uservo();
        // The own user's hideLeaderVideo turns running video into a CLOSE for this participant;
        // without an own record the video opens.
        const bool hide = own && own->hideLeaderVideo;
        dispatch(UserVideoEvent(hide ? UserVideoEvent::CLOSE : UserVideoEvent::OPEN, teacherId));
    }

    const AudioAuthVO audio = controller->checkAudioAuth();
    dispatch(UserAudioEvent(audio.auth() && audio.opened() ? UserAudioEvent::OPEN : UserAudioEvent::CLOSE,
                            teacherId));
}

} // namespace vexa::lib
