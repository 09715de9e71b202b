/*
 * Resolves everything the audio and video commands need to know about one participant's stream.
 * The fields are filled together from the user and meeting models, and they are valid only after
 * resolveStream has run.
 */
#include "lib/controller/media/UserStreamCommand.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/StreamUtil.h"

namespace vexa::lib {

void UserStreamCommand::resolve() {
    userModel_ = inject<IUserModel>();
    meetingModel_ = inject<IMeetingModel>();
}

void UserStreamCommand::resolveStream(int participantId, const QString& kind) {
    userId = participantId;
    auto users = userModel_;
    user = users->getUser(userId);
    self = users->userself();
    meeting = meetingModel_->meetingVO();
    // Without a meeting the id is still built, from the default values of an empty record.
    const MeetingVO none;
    const MeetingVO& m = meeting ? *meeting : none;
    streamId =
        StreamUtil::getStreamId(m.meetingStartTime, m.meetingId, userId, kind, QStringLiteral("1"), m.orgId);
    setting = StreamUtil::newStreamSettingVO(streamId, kind);
    // isPublish compares self with userId, so both must be set before this line.
    setting->streamType = isPublish() ? QStringLiteral("publish") : QStringLiteral("play");
}

} // namespace vexa::lib
