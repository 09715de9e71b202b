#pragma once

#include "framework/Command.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/socket/ISocketService.h"

#include <memory>

namespace vexa::lib {

// The meeting reply: the own participant as the server has it, the class status, the setting bits
// and the session phase.
class ReMeetingConnectedCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

protected:
    // False when the reply carried nothing to apply; the mobile steps then do not run either.
    bool applied() const { return applied_; }

private:
    bool applied_ = false;
    std::shared_ptr<ISocketService> socketService_;
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IMeetingModel> meetingModel_;
};

} // namespace vexa::lib
