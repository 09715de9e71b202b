#pragma once

#include "framework/Command.h"
#include "lib/model/IUserModel.h"
#include "lib/service/socket/ISocketService.h"

#include <memory>

namespace vexa::lib {

// One heartbeat tick: the keep-alive request of the own user to the server.
class SeHeartBeatRequestCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<ISocketService> socketService_;
};

} // namespace vexa::lib
