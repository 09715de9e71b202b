/*
 * Answers the toggle by collecting messages from the chat store and dispatching them, with the
 * toggle's state, as a refill of the chat list. The host is found through the own user's current
 * room.
 */
#include "lib/controller/chat/ChatToolBarClickSearchBtnCommand.h"
#include "lib/events/ChatOutPanelEvent.h"
#include "lib/events/ChatToolBarViewEvent.h"
#include "lib/model/IChatModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/RoomVO.h"
#include "lib/model/vo/UserVO.h"
#include "lib/user/IUser.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ChatToolBarClickSearchBtnCommand::resolve() {
    chatModel_ = inject<IChatModel>();
    userModel_ = inject<IUserModel>();
    roomModel_ = inject<IRoomModel>();
}

void ChatToolBarClickSearchBtnCommand::execute() {
    const bool on = event<ChatToolBarViewEvent>().value.toBool();
    Logger::log(QStringLiteral("ChatToolBarClickSearchBtnCommand") + QStringLiteral("仅看老师") +
                (on ? QStringLiteral("true") : QStringLiteral("false")));
    auto chats = chatModel_;
    ChatOutPanelEvent refill(ChatOutPanelEvent::ONLY_LOOK_TEARCH);
    refill.isOnlyThearch = on;
    if (on) {
        const IUserPtr self = userModel_->userself();
        const RoomVOPtr room =
            self && self->uservo() ? roomModel_->getRoomById(self->uservo()->roomId) : nullptr;
        // Without a session or a known room there is no host to filter by, so nothing is
        // dispatched and no refill takes place.
        if (!room) return;
        // A host with no stored messages gives an empty list, which is still dispatched and so
        // shows as no messages.
        refill.chatvos = chats->getChatsByUserId(room->hosterId).value_or(QList<ChatVOPtr>());
    } else {
        refill.chatvos = chats->getAllChats();
    }
    dispatch(refill);
}

} // namespace vexa::lib
