#pragma once

#include "framework/Injector.h"
#include "lib/model/IChatModel.h"

#include <QHash>

namespace vexa::lib {

// Kept for the whole process, across rooms and sessions, so a long class would grow it without end:
// it holds the newest MAX_CHATS messages and drops the oldest, from both collections at once.
class ChatModel final : public fw::Actor, public IChatModel {
public:
    static constexpr int MAX_CHATS = 3000;

    explicit ChatModel(int maxChats = MAX_CHATS)
        : maxChats_(maxChats < 1 ? 1 : maxChats) {}

    ChatVOPtr addChatData(ChatVO chat) override;
    ChatVOPtr setChatContent(const ChatVOPtr& chat, const QString& content) override;
    const QList<ChatVOPtr>& getAllChats() const override { return all_; }
    std::optional<QList<ChatVOPtr>> getChatsByUserId(int userId) const override;

private:
    int maxChats_;
    QList<ChatVOPtr> all_;
    QHash<int, QList<ChatVOPtr>> bySender_;
};

} // namespace vexa::lib
