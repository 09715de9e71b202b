#pragma once

#include "framework/Command.h"
#include "lib/model/vo/ChatVO.h"

namespace vexa::lib {

// A chat message came back from the server: it becomes a record in the chat store. What is shown of
// it is the mobile form's part (received()).
class ReChatReceiveCommand : public fw::Command {
public:
    // The longest content kept of one received message, in characters. A 64 KB message takes about
    // 150 ms to lay out in a chat row; no message the chat bar writes comes near this bound.
    static constexpr int MAX_CONTENT_LENGTH = 8192;

    void execute() final;

    // The content cut to MAX_CONTENT_LENGTH, never inside a tag or a character reference.
    static QString boundContent(const QString& content);

protected:
    virtual void received(const ChatVOPtr& chat) { Q_UNUSED(chat); }
};

} // namespace vexa::lib
