/*
 * Brings the screen share on show into line with the own room's setting record. execute reads the
 * on flag and runs play or close; both track the running stream through the name kept in the room
 * setting model, which is how a later run knows what to close. Playing needs the screenFMS
 * connection, so a run that finds it down only starts connecting, and the command has to run again
 * once it is up.
 */
#include "lib/controller/system/SyncScrrenShareCommand.h"

#include "lib/controller/meeting/FMSNetConnectSuccessed.h"
#include "lib/events/StreamEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IRoomSettingModel.h"
#include "lib/model/IStreamModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/Stream.h"
#include "lib/model/StreamModel.h"
#include "lib/service/stream/IStreamService.h"
#include "lib/utils/Logger.h"
#include "lib/utils/StreamUtil.h"

namespace vexa::lib {

namespace {
const QString kVideo = QStringLiteral("video");
}

void SyncScrrenShareCommand::resolve() {
    userModel_ = inject<IUserModel>();
    roomSettingModel_ = inject<IRoomSettingModel>();
    streamService_ = inject<IStreamService>();
    meetingModel_ = inject<IMeetingModel>();
    streamModel_ = inject<IStreamModel>();
}

void SyncScrrenShareCommand::execute() {
    const IUserPtr self = userModel_->userself();
    if (!self) return;
    const auto setting = roomSettingModel_->getRoomSettingByRoomId(self->roomId());
    if (!setting) {
        Logger::log_fc(
            kVideo, QStringLiteral("SyncScrrenShareCommand: own room %1 has no setting").arg(self->roomId()));
        return;
    }
    // The role is only used to choose the buffer time; a user without a uservo counts as role 0.
    if (setting->isScreenShare)
        play(setting->screenShareStreamName, self->uservo() ? self->uservo()->role : 0);
    else
        close();
}

void SyncScrrenShareCommand::play(const QString& streamName, int role) {
    // The name comes from the server and becomes part of what is asked of the media server.
    if (!StreamModel::isValidStreamName(streamName)) {
        // A refused name leaves the current share as it is. The logged part is cut to the length
        // limit, so an overlong name can't flood the log.
        Logger::error(kVideo, QStringLiteral("SyncScrrenShareCommand: stream name refused: ") +
                                  streamName.left(StreamModel::kMaxStreamNameLength));
        return;
    }
    const auto service = streamService_;
    const QString screenFms = FMSNetConnectSuccessed::SCREEN_FMS;
    const auto connection = service->getNc(screenFms);
    // Both tests are needed: a connection object may exist before it is actually connected.
    if (!connection || !service->hasConnected(screenFms)) {
        const MeetingVOPtr meeting = meetingModel_->meetingVO();
        Logger::log_fc(kVideo, QStringLiteral("SyncScrrenShareCommand: connecting screenFMS"));
        // Without a meeting the address is empty. There is no waiting here, and the setting record
        // keeps the stream name for the next run.
        service->connect(meeting ? meeting->screenShareFMS_url : QString(), screenFms);
        return;
    }
    const auto roomSettings = roomSettingModel_;
    const auto streams = streamModel_;
    // A share under a new name replaces the one on show.
    const QString playing = roomSettings->playingScreenShare();
    // An unchanged name is not closed, so a repeated notice does not interrupt the share here.
    if (!playing.isEmpty() && playing != streamName) streams->closeStream(playing);

    const auto settings = StreamUtil::newStreamSettingVO(streamName, Stream::BOTH, Stream::PLAY);
    // Must come before openStream, which is given these settings.
    StreamUtil::checkBufferTime(*settings, role);
    streams->openStream(connection, settings);
    const auto stream = streams->getStream(streamName);
    // Looking the stream up is how a failed opening is noticed. The remembered name is then
    // cleared, as any share under another name has already been closed, and no update is sent.
    if (!stream) {
        roomSettings->setPlayingScreenShare({});
        return;
    }
    // Remembered only once the stream exists, so close and the next play act on a real stream.
    roomSettings->setPlayingScreenShare(streamName);
    dispatch(StreamEvent(StreamEvent::UPDATE_SCREEN_SHARE,
                         StreamEvent::ScreenShare{stream, SHOWN_WIDTH, SHOWN_HEIGHT}));
}

void SyncScrrenShareCommand::close() {
    const auto roomSettings = roomSettingModel_;
    const QString playing = roomSettings->playingScreenShare();
    if (!playing.isEmpty()) streamModel_->closeStream(playing);
    roomSettings->setPlayingScreenShare({});
    // Sent without a stream, and even when nothing was playing, so the view is told in either case
    // that there is no share.
    dispatch(StreamEvent(StreamEvent::UPDATE_SCREEN_SHARE));
}

} // namespace vexa::lib
