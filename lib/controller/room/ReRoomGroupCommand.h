#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IRoomSettingModel.h"
#include "lib/model/IStreamModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// The server's whole group layout: resets the room when the own participant moves (otherwise only
// the streams and the focused document close), takes the class mode, rooms, settings, users and the
// own room's files, then sets up the room the participant is now in.
class ReRoomGroupCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    void closeStreamsAndDocument(int roomId);

    int nextRoomId = 0;
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IMeetingModel> meetingModel_;
    std::shared_ptr<IRoomModel> roomModel_;
    std::shared_ptr<IRoomSettingModel> roomSettingModel_;
    std::shared_ptr<IFileModel> fileModel_;
    std::shared_ptr<IStreamModel> streamModel_;
};

} // namespace vexa::lib
