/*
 * Starts whichever of the audio and video connections is not up yet, and raises the meeting login
 * if both already are. When one is still pending, the login is left to FMSNetConnectSuccessed,
 * which runs the same check after each of these two connections succeeds.
 */
#include "lib/controller/meeting/ConnectServiceCommand.h"
#include "framework/CommandMap.h"
#include "lib/controller/media/InitUsersAudioCommand.h"
#include "lib/controller/meeting/FMSNetConnectSuccessed.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/ISystemModel.h"
#include "lib/service/stream/IStreamService.h"

namespace vexa::lib {

void ConnectServiceCommand::resolve() {
    systemModel_ = inject<ISystemModel>();
    meetingModel_ = inject<IMeetingModel>();
    streamService_ = inject<IStreamService>();
    userModel_ = inject<IUserModel>();
}

void ConnectServiceCommand::execute() {
    auto system = systemModel_;
    const MeetingVOPtr meeting = meetingModel_->meetingVO();
    // The connection addresses come from the meeting, so nothing can be started without one.
    if (!meeting) return;
    auto streams = streamService_;
    // An audio connection that already stands is not opened again; the users' audio is initialised
    // on it directly.
    if (system->audioNcSuccessed())
        commandMap().execute<InitUsersAudioCommand>();
    else
        streams->connect(meeting->audioFMS_url, FMSNetConnectSuccessed::AUDIO_FMS);
    if (!system->videoNcSuccessed())
        streams->connect(meeting->videoFMS_url, FMSNetConnectSuccessed::VIDEO_FMS);
    if (system->audioNcSuccessed() && system->videoNcSuccessed())
        FMSNetConnectSuccessed::raiseMeetingLogin(
            *this, *userModel_, *meetingModel_,
            QStringLiteral("[登录] ConnectServiceCommand 请求连接Socket"));
}

} // namespace vexa::lib
