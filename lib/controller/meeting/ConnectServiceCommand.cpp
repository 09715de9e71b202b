#include "lib/controller/meeting/ConnectServiceCommand.h"
#include "framework/CommandMap.h"
#include "lib/controller/media/InitUsersAudioCommand.h"
#include "lib/controller/meeting/FMSNetConnectSuccessed.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/ISystemModel.h"
#include "lib/service/stream/IStreamService.h"

namespace vexa::lib {

void ConnectServiceCommand::execute() {
    auto system = inject<ISystemModel>();
    const MeetingVOPtr meeting = inject<IMeetingModel>()->meetingVO();
    if (!meeting) return;
    auto streams = inject<IStreamService>();
    if (system->audioNcSuccessed())
        commandMap().execute<InitUsersAudioCommand>();
    else
        streams->connect(meeting->audioFMS_url, FMSNetConnectSuccessed::AUDIO_FMS);
    if (!system->videoNcSuccessed())
        streams->connect(meeting->videoFMS_url, FMSNetConnectSuccessed::VIDEO_FMS);
    if (system->audioNcSuccessed() && system->videoNcSuccessed())
        FMSNetConnectSuccessed::raiseMeetingLogin(
            *this, QStringLiteral("[登录] ConnectServiceCommand 请求连接Socket"));
}

} // namespace vexa::lib
