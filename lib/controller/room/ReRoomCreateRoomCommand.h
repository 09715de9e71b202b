#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IRoomModel.h"

#include <memory>

namespace vexa::lib {

// A new group room: the class is in groups and the main room's files are shared with the new room.
// No reset, no setup, no change to the streams.
class ReRoomCreateRoomCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IMeetingModel> meetingModel_;
    std::shared_ptr<IRoomModel> roomModel_;
    std::shared_ptr<IFileModel> fileModel_;
};

} // namespace vexa::lib
