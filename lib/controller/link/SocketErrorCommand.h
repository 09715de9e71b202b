#pragma once

#include "framework/Command.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/socket/ISocketService.h"

#include <memory>

namespace vexa::lib {

// A socket error or close with attempts left: counts the attempt and asks for a new meeting login
// after a wait that doubles with each attempt (1 s, 2 s, 4 s), so that a short blip such as a phone
// changing networks does not use up every attempt at once. Without attempts left it gives up.
class SocketErrorCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

    // The wait before attempt n (counted from 1).
    static int attemptDelay(int attempt);

private:
    std::shared_ptr<ISocketService> socketService_;
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IMeetingModel> meetingModel_;
};

} // namespace vexa::lib
