#pragma once

#include "framework/Command.h"
#include "lib/model/vo/MeetingVO.h"
#include "lib/model/vo/StreamSettingVO.h"
#include "lib/user/IUser.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// What opening and closing a participant's audio share: the participant, the stream id every client
// derives alike for that participant, and whether this client publishes or plays it.
class UserAudioCommand : public fw::Command {
public:
    static inline const QString AUDIO_FMS = QStringLiteral("audioFMS");

protected:
    // Reads the event's participant and fills the fields below.
    void initStream();
    // Buffer times by the role of the stream's owner, then the configured transport values.
    void applyOpenSettings();
    bool isPublish() const;

    int userId = 0;
    IUserPtr user; // null when the registry does not hold the participant
    IUserPtr self;
    MeetingVOPtr meeting;
    QString streamId;
    std::shared_ptr<StreamSettingVO> setting;
};

} // namespace vexa::lib
