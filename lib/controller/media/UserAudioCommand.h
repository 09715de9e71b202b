#pragma once

#include "lib/controller/media/UserStreamCommand.h"
#include "lib/model/ISettingModel.h"
#include "lib/model/vo/MeetingVO.h"
#include "lib/model/vo/StreamSettingVO.h"
#include "lib/user/IUser.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// What opening and closing a participant's audio share: the participant, the stream id every client
// derives alike for that participant, and whether this client publishes or plays it.
class UserAudioCommand : public UserStreamCommand {
public:
    void resolve() override;
    static inline const QString AUDIO_FMS = QStringLiteral("audioFMS");

protected:
    // Reads the event's participant and fills the fields below.
    void initStream();
    // Buffer times by the role of the stream's owner, then the configured transport values.
    void applyOpenSettings();

private:
    std::shared_ptr<ISettingModel> settingModel_;
};

} // namespace vexa::lib
