/*
 * Sends the own user's raised or lowered hand to the server, packed as a command object inside an
 * event.
 */
#include "app/controller/menu/MenuHandsUpBtnClick.h"
#include "lib/events/MenuViewEvent.h"
#include "lib/events/packer/user/PackUserToServerEvent.h"
#include "lib/model/IUserModel.h"
#include "lib/service/parse/user/PackUserCmd_15.h"
#include "lib/user/IUser.h"

namespace vexa::app {

using namespace vexa::lib;

void MenuHandsUpBtnClick::resolve() {
    userModel_ = inject<IUserModel>();
}

void MenuHandsUpBtnClick::execute() {
    const IUserPtr self = userModel_->userself();
    // Without an own user there is no id to send, so the click has no effect.
    if (!self) return;
    auto cmd = std::make_shared<PackUserCmd_15>();
    // The wanted state comes from the menu event, so one command covers raising and lowering.
    cmd->isHandsup = event<MenuViewEvent>().isHanderUp;
    cmd->handsUpUserId = self->userId();
    PackUserToServerEvent request(PackUserToServerEvent::TO_SERVER_HANDS_UP);
    request.params = cmd;
    dispatch(request);
}

} // namespace vexa::app
