#pragma once

#include "framework/Command.h"
#include "lib/model/IChatModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// The only-teacher toggle: refills the chat list with the room host's messages, or with all.
class ChatToolBarClickSearchBtnCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IChatModel> chatModel_;
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IRoomModel> roomModel_;
};

} // namespace vexa::lib
