#pragma once

#include "framework/Command.h"
#include "lib/model/IMessageModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IRoomSettingModel.h"
#include "lib/model/ISystemModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/parse/room/PackRoomOt_4.h"

#include <memory>

namespace vexa::lib {

// The room list: rooms, their settings, everyone's role and names and every room's host; the first
// list after a join brings the logged-in state.
class ReRoomGetRoomListCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

    PackRoomOt_4 result;

private:
    std::shared_ptr<IRoomModel> roomModel_;
    std::shared_ptr<IRoomSettingModel> roomSettingModel_;
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<ISystemModel> systemModel_;
    std::shared_ptr<IMessageModel> messageModel_;
};

} // namespace vexa::lib
