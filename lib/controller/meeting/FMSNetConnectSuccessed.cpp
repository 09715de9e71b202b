/*
 * Reacts to a media connection that has come up. Audio and video each set their own flag in the
 * system model and initialise the users' streams if the login is already done. Once both flags are
 * set the meeting login is raised, through a helper that ConnectServiceCommand uses too.
 */
#include "lib/controller/meeting/FMSNetConnectSuccessed.h"
#include "framework/CommandMap.h"
#include "lib/controller/media/InitUsersAudioCommand.h"
#include "lib/controller/media/InitUsersVideoCommand.h"
#include "lib/controller/session/RecordJson.h"
#include "lib/events/NetConnectEvent.h"
#include "lib/events/packer/meeting/PackMeetingToServerEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/ISystemModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void FMSNetConnectSuccessed::resolve() {
    systemModel_ = inject<ISystemModel>();
    userModel_ = inject<IUserModel>();
    meetingModel_ = inject<IMeetingModel>();
}

void FMSNetConnectSuccessed::execute() {
    const QString& name = event<NetConnectEvent>().name;
    auto system = systemModel_;
    if (name == AUDIO_FMS) {
        system->setAudioNcSuccessed(true);
        audioFmsSuccessed();
    } else if (name == VIDEO_FMS) {
        system->setVideoNcSuccessed(true);
        videoFmsSuccessed();
    } else if (name == SCREEN_FMS) {
        screenFmsSuccessed();
        // The screen connection has no part in the login condition, so it leaves before the check.
        return;
    }
    // The order of arrival does not matter: if audio comes first, the video flag is still false
    // and nothing happens until video follows. With both flags set, a further audio or video
    // success raises the login again.
    if (system->audioNcSuccessed() && system->videoNcSuccessed()) connectSocket();
}

void FMSNetConnectSuccessed::audioFmsSuccessed() {
    // Before the login succeeds only the flag is recorded; after it, a new connection initialises
    // the users' audio at once.
    if (!systemModel_->loginSuccessed()) return;
    Logger::log(QStringLiteral("audio FMSNetConnectSuccessed InitUsersAudioCommand"));
    commandMap().execute<InitUsersAudioCommand>();
}

void FMSNetConnectSuccessed::videoFmsSuccessed() {
    if (systemModel_->loginSuccessed()) commandMap().execute<InitUsersVideoCommand>();
}

void FMSNetConnectSuccessed::connectSocket() {
    raiseMeetingLogin(*this, *userModel_, *meetingModel_,
                      QStringLiteral("[登录] ConnectServiceCommand 请求连接Socket"));
}

// The calling command is passed in because the event is dispatched through it, which lets another
// command use this without an instance of this class.
void FMSNetConnectSuccessed::raiseMeetingLogin(const fw::Command& by, IUserModel& users,
                                               IMeetingModel& meetings, const QString& prefix) {
    const IUserPtr self = users.userself();
    const MeetingVOPtr meeting = meetings.meetingVO();
    // The event carries both records and the log line below dereferences them, so the login is
    // dropped with an error if either is absent.
    if (!self || !self->uservo() || !meeting) {
        Logger::error(QStringLiteral("error"), QStringLiteral("meeting login without own user or meeting"));
        return;
    }
    Logger::log(prefix + QStringLiteral(" user=") + RecordJson::text(RecordJson::user(self->uservo().get())) +
                QStringLiteral(" meeting=") + RecordJson::text(RecordJson::meeting(meeting.get())));
    by.dispatch(PackMeetingToServerEvent(PackMeetingToServerEvent::CONNECT, self->uservo(), meeting));
}

} // namespace vexa::lib
