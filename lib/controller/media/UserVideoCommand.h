#pragma once

#include "lib/controller/media/UserStreamCommand.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/MeetingVO.h"
#include "lib/model/vo/StreamSettingVO.h"
#include "lib/user/IUser.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// What opening, closing and receiving a participant's video share: the participant, the stream id
// every client derives alike, publish or play, and the recount of the own room's video users.
class UserVideoCommand : public UserStreamCommand {
public:
    void resolve() override;
    static inline const QString VIDEO_FMS = QStringLiteral("videoFMS");

protected:
    // Reads the event's participant, fills the fields below and recounts the room's video users.
    void initStream();
    // Buffer times by the role of the stream's owner, then the configured transport values.
    void applyOpenSettings();
    bool isMainTeacher() const;

private:
    std::shared_ptr<IUserModel> userModel_;
};

} // namespace vexa::lib
