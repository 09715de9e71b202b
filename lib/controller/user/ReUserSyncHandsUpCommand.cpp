/*
 * Passes a raised or lowered hand on to the user model, under the room and user ids of the
 * received record and not those of the own participant.
 */
#include "lib/controller/user/ReUserSyncHandsUpCommand.h"
#include "lib/events/packer/user/PackUserEvent.h"
#include "lib/model/IUserModel.h"
#include "lib/service/parse/user/PackUserOut_15.h"

namespace vexa::lib {

// Has to run before execute(), which uses the model without a test.
void ReUserSyncHandsUpCommand::resolve() {
    userModel_ = inject<IUserModel>();
}

void ReUserSyncHandsUpCommand::execute() {
    const auto out = event<PackUserEvent>().outAs<PackUserOut_15>();
    if (!out) return;
    auto users = userModel_;
    if (out->isHandsUp)
        users->startHandsUp(out->roomId, out->userId);
    else
        users->stopHandsUp(out->roomId, out->userId);
}

} // namespace vexa::lib
