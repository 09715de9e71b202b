#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// A group room was deleted: resets the room when it was the own one, takes the main room's focus,
// the files and the users, and sets up the main room when the own participant is now in it.
class ReRoomDeleteRoomCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IRoomModel> roomModel_;
    std::shared_ptr<IFileModel> fileModel_;
    std::shared_ptr<IMeetingModel> meetingModel_;
};

} // namespace vexa::lib
