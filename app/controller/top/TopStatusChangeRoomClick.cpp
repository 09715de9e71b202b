/*
 * Moves the own user to the room picked in the top bar, by a leave followed by a join.
 */
#include "app/controller/top/TopStatusChangeRoomClick.h"
#include "lib/events/TopStatusContainerEvent.h"
#include "lib/model/ISystemModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

namespace vexa::app {

using namespace vexa::lib;

void TopStatusChangeRoomClick::resolve() {
    userModel_ = inject<IUserModel>();
    systemModel_ = inject<ISystemModel>();
}

void TopStatusChangeRoomClick::execute() {
    const auto& click = event<TopStatusContainerEvent>();
    if (!click.roomVO) return;
    const int chosen = click.roomVO->roomId;
    IUserPtr self = userModel_->userself();
    if (!self || !self->uservo()) return; // left the session meanwhile
    const int own = self->roomId();
    Logger::log(QStringLiteral("TopStatusChangeRoomClick chosen room %1, own room %2").arg(chosen).arg(own));
    // Picking the room one is already in does nothing, which spares a leave and a rejoin.
    if (chosen == own) return;
    // The old id is noted before the move: going from room 3 to room 5 records 3 as the last room,
    // leaves 3 and joins 5.
    self->uservo()->setLastRoomId(own);
    self->leaveRoom(own);
    // The next room list counts as the first after a join.
    systemModel_->setLoginSuccessed(false);
    self->joinRoom(chosen);
}

} // namespace vexa::app
