#pragma once

#include "framework/Command.h"
#include "lib/model/IMessageModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// The own arrival in the main room through a regrouping: the arrival notice, the own streams, the
// main teacher's streams and the room's audio.
class SelfJoinMainRoomCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IMessageModel> messageModel_;
};

} // namespace vexa::lib
