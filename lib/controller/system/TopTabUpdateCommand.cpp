#include "lib/controller/system/TopTabUpdateCommand.h"

#include "lib/events/TopTabSelectedToViewEvent.h"
#include "lib/events/TopTabUpdateToViewEvent.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"

namespace vexa::lib {

void TopTabUpdateCommand::execute() {
    const IUserPtr self = inject<IUserModel>()->userself();
    if (!self || !self->authController()) return;
    const TopTabAuthVO rights = self->authController()->checkTabs();
    QList<TopTabVO> tags;
    for (int type : rights.tabs)
        tags.append(TopTabVO{type, {}, rights.auth()});
    dispatch(TopTabUpdateToViewEvent(TopTabUpdateToViewEvent::UPDATE, tags));
    const RoomVOPtr room = inject<IRoomModel>()->getRoomById(self->roomId());
    dispatch(
        TopTabSelectedToViewEvent(TopTabSelectedToViewEvent::SELECTED, room ? room->focusNavigationTab : 0));
}

} // namespace vexa::lib
