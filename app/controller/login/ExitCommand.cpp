#include "app/controller/login/ExitCommand.h"
#include "app/controller/login/OpenLoginPageCommand.h"
#include "app/utils/AppSettings.h"
#include "framework/CommandMap.h"
#include "lib/events/LogoutEvent.h"
#include "lib/events/VideoViewEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IHeatBeatModel.h"
#include "lib/model/IMediaStreamModel.h"
#include "lib/model/IResModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IStreamModel.h"
#include "lib/model/ISystemModel.h"
#include "lib/model/IUserModel.h"
#include "lib/paint/PaintModel.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/service/stream/IStreamService.h"
#include "platform/ApplicationQuit.h"
#include "platform/Invocation.h"

namespace vexa::app {

using namespace vexa::lib;

void ExitCommand::execute() {
    // The shared media file's player first.
    inject<IMediaStreamModel>()->close();
    dispatch(VideoViewEvent(VideoViewEvent::REMOVE_TEACHER));
    dispatch(LogoutEvent());

    auto socket = inject<ISocketService>();
    socket->disConnect();
    // Nothing of this session may reach the next one: its queued frames, its reconnection count and
    // its heartbeat.
    socket->clear();
    socket->setConect_times(0);
    inject<IHeatBeatModel>()->stop();

    inject<IStreamModel>()->reset();
    inject<IStreamService>()->disConnectAll();

    auto system = inject<ISystemModel>();
    system->setAudioNcSuccessed(false);
    system->setVideoNcSuccessed(false);
    system->setLoginSuccessed(false);

    inject<IResModel>()->reset();
    inject<IFileModel>()->reset();
    inject<PaintModel>()->cleanPaintData();
    inject<IRoomModel>()->initRooms({});
    auto users = inject<IUserModel>();
    users->removeAll();
    users->setInstructor(nullptr);
    users->setUserself(nullptr);

    // A client started from a class link goes back to where it came from: the login page when one
    // is configured, else the process ends.
    if (inject<platform::Invocation>()->carriedArgument() && !AppSettings::webLoginConfigured()) {
        inject<platform::ApplicationQuit>()->quit();
        return;
    }
    commandMap().execute<OpenLoginPageCommand>();
}

} // namespace vexa::app
