/*
 * One payload class serves six type strings, and the type given to the constructor tells a
 * listener which of them was raised. The constructor takes nothing else, so the raiser fills the
 * public fields afterwards, before handing the event on. Nothing here ties a field to a type.
 */
#pragma once

#include "framework/Event.h"
#include "lib/model/vo/RoomVO.h"
#include "lib/model/vo/TopStatusVO.h"

#include <QString>

namespace vexa::lib {

// Top bar notices and the group choice.
class TopStatusContainerEvent final : public fw::EventOf<TopStatusContainerEvent> {
public:
    static inline const QString UPDATE_GROUP_BTN =
        QStringLiteral("com.events.view.top.TopStatusContainerEvent.updateGroupBtn");
    static inline const QString CHANGE_ROOM_CLICK =
        QStringLiteral("com.events.view.top.TopStatusContainerEvent.changeRoomClick");
    static inline const QString SHOW_OR_HIDE_CHAT_CLICK =
        QStringLiteral("com.events.view.top.TopStatusContainerEvent.showOrHideChatClick");
    static inline const QString AUTO_HIDE_POPUP =
        QStringLiteral("com.events.view.top.TopStatusContainerEvent.autoHidePopup");
    static inline const QString SHOW_TOPVIEW =
        QStringLiteral("com.events.view.top.TopStatusContainerEvent.showTopview");
    static inline const QString HIDE_TOPVIEW =
        QStringLiteral("com.events.view.top.TopStatusContainerEvent.hideTopview");

    explicit TopStatusContainerEvent(QString type)
        : EventOf(std::move(type)) {}

    TopStatusVOPtr vo;
    RoomVOPtr roomVO;
    int roomId = 0;
    // Starts false, so a raiser that leaves it out passes on false, not an undefined value.
    bool changeRoomAuth = false;
};

} // namespace vexa::lib
