#pragma once

#include "framework/Command.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/ISystemModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// Picks the room to join from the class status and sends the own participant there.
class CheckMeetingStatusAndJoinRoom : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IMeetingModel> meetingModel_;
    std::shared_ptr<ISystemModel> systemModel_;
};

} // namespace vexa::lib
