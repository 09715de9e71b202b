#pragma once

#include "app/model/IUIModel.h"
#include "lib/controller/session/ReRoomGetRoomListCommand.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::app {

// The room list, then on every list: the hands-up button, the teacher's head, the logged-in notice
// and the own speaking state.
class ReRoomGetRoomList4Mob final : public lib::ReRoomGetRoomListCommand {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<lib::IUserModel> userModel_;
    std::shared_ptr<IUIModel> uIModel_;
    std::shared_ptr<lib::IRoomModel> roomModel_;
};

} // namespace vexa::app
