/*
 * Sends the view the list of tabs the own user's rights allow, followed by the tab to select. The
 * list goes first so that the selection refers to tabs the view has already been given.
 */
#include "lib/controller/system/TopTabUpdateCommand.h"

#include "lib/events/TopTabSelectedToViewEvent.h"
#include "lib/events/TopTabUpdateToViewEvent.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"

namespace vexa::lib {

void TopTabUpdateCommand::resolve() {
    userModel_ = inject<IUserModel>();
    roomModel_ = inject<IRoomModel>();
}

void TopTabUpdateCommand::execute() {
    const IUserPtr self = userModel_->userself();
    if (!self || !self->authController()) return;
    const TopTabAuthVO rights = self->authController()->checkTabs();
    QList<TopTabVO> tags;
    // Every entry carries the same overall right, and the order of rights.tabs is kept.
    for (int type : rights.tabs)
        tags.append(TopTabVO{type, {}, rights.auth()});
    dispatch(TopTabUpdateToViewEvent(TopTabUpdateToViewEvent::UPDATE, tags));
    const RoomVOPtr room = roomModel_->getRoomById(self->roomId());
    // Falls back to tab 0 while the own room has no record.
    dispatch(
        TopTabSelectedToViewEvent(TopTabSelectedToViewEvent::SELECTED, room ? room->focusNavigationTab : 0));
}

} // namespace vexa::lib
