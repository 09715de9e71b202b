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

void ExitCommand::resolve() {
    mediaStreamModel_ = inject<IMediaStreamModel>();
    socketService_ = inject<ISocketService>();
    heatBeatModel_ = inject<IHeatBeatModel>();
    streamModel_ = inject<IStreamModel>();
    streamService_ = inject<IStreamService>();
    systemModel_ = inject<ISystemModel>();
    resModel_ = inject<IResModel>();
    fileModel_ = inject<IFileModel>();
    paintModel_ = inject<PaintModel>();
    roomModel_ = inject<IRoomModel>();
    userModel_ = inject<IUserModel>();
    invocation_ = inject<platform::Invocation>();
    applicationQuit_ = inject<platform::ApplicationQuit>();
}

void ExitCommand::execute() {
    // The shared media file's player first.
    mediaStreamModel_->close();
    dispatch(VideoViewEvent(VideoViewEvent::REMOVE_TEACHER));
    dispatch(LogoutEvent());

    auto socket = socketService_;
    socket->disConnect();
    // Nothing of this session may reach the next one: its queued frames, its reconnection count and
    // its heartbeat.
    socket->clear();
    socket->setConect_times(0);
    heatBeatModel_->stop();

    streamModel_->reset();
    streamService_->disConnectAll();

    auto system = systemModel_;
    system->setAudioNcSuccessed(false);
    system->setVideoNcSuccessed(false);
    system->setLoginSuccessed(false);

    resModel_->reset();
    fileModel_->reset();
    paintModel_->cleanPaintData();
    roomModel_->initRooms({});
    auto users = userModel_;
    users->removeAll();
    users->setInstructor(nullptr);
    users->setUserself(nullptr);

    // A client started from a class link goes back to where it came from: the login page when one
    // is configured, else the process ends.
    if (invocation_->carriedArgument() && !AppSettings::webLoginConfigured()) {
        applicationQuit_->quit();
        return;
    }
    commandMap().execute<OpenLoginPageCommand>();
}

} // namespace vexa::app
