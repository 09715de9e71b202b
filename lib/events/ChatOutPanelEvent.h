/*
 * Carries chat list actions, told apart by the type string, with room for one message or a whole
 * list.
 */
#pragma once

#include "framework/Event.h"
#include "lib/model/vo/ChatVO.h"

#include <QList>
#include <QString>

namespace vexa::lib {

// Chat list: messages to show, the teacher-only filter and clearing.
class ChatOutPanelEvent final : public fw::EventOf<ChatOutPanelEvent> {
public:
    static inline const QString RECEIVE = QStringLiteral("com.events.view.chat.ChatOutPanelEvent.RECEIVE");
    static inline const QString ONLY_LOOK_TEARCH =
        QStringLiteral("event.ChatOutputPanelEvent.ONLY_LOOK_TEARCH");
    static inline const QString CLEAR = QStringLiteral("com.events.view.chat.ChatOutPanelEvent.clear");
    static inline const QString INIT_LAGEVAGE =
        QStringLiteral("com.events.view.chat.ChatOutPanelEvent.INIT_LAGEVAGE");

    // Leaves the filter off, the message null and the list empty until the raiser fills them.
    explicit ChatOutPanelEvent(QString type)
        : EventOf(std::move(type)) {}

    bool isOnlyThearch = false;
    ChatVOPtr chatVo;
    // Separate from chatVo: filling one does not fill the other, so raiser and listener must use
    // the same field.
    QList<ChatVOPtr> chatvos;
};

} // namespace vexa::lib
