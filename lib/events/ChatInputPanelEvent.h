/*
 * Carries chat input between the parts of the client; the type string tells which action is meant
 * and so which fields count.
 */
#pragma once

#include "framework/Event.h"

#include <QString>
#include <QVariant>

namespace vexa::lib {

// Chat input: a message to send and the chat kinds allowed.
class ChatInputPanelEvent final : public fw::EventOf<ChatInputPanelEvent> {
public:
    static inline const QString SUBMIT = QStringLiteral("com.events.view.chat.ChatInputPanelEvent.submit");
    static inline const QString UPDATA_CHAT_TYPE =
        QStringLiteral("event.ChatInputPanelEvent.UPDATA_CHAT_TYPE");
    static inline const QString INIT_SMILE_XML = QStringLiteral("event.ChatInputPanelEvent.INIT_SMILE_XML");

    // Sets the type alone, so the raiser has to fill the fields it needs before dispatching.
    explicit ChatInputPanelEvent(QString type)
        : EventOf(std::move(type)) {}

    int chatType = 0;
    QString chatText;
    QVariant smileyVo;
    QVariant tf;
};

} // namespace vexa::lib
