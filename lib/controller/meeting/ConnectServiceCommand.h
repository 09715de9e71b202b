#pragma once

#include "framework/Command.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/ISystemModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/stream/IStreamService.h"

#include <memory>

namespace vexa::lib {

// The start of the join road: the two media connections, then (once both stand) the meeting login.
class ConnectServiceCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<ISystemModel> systemModel_;
    std::shared_ptr<IMeetingModel> meetingModel_;
    std::shared_ptr<IStreamService> streamService_;
    std::shared_ptr<IUserModel> userModel_;
};

} // namespace vexa::lib
