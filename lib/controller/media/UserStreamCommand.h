#pragma once

#include "framework/Command.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/MeetingVO.h"
#include "lib/model/vo/StreamSettingVO.h"
#include "lib/user/IUser.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// What the audio and video commands of a participant share: the participant, the stream id every
// client derives alike for it, and whether this client publishes or plays that stream.
class UserStreamCommand : public fw::Command {
protected:
    void resolve() override;
    // Fills the fields below for the participant's stream of the kind ("audio" or "video").
    void resolveStream(int participantId, const QString& kind);
    bool isPublish() const { return self && self->userId() == userId; }

    int userId = 0;
    IUserPtr user; // null when the registry does not hold the participant
    IUserPtr self;
    MeetingVOPtr meeting;
    QString streamId;
    std::shared_ptr<StreamSettingVO> setting;

private:
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IMeetingModel> meetingModel_;
};

} // namespace vexa::lib
