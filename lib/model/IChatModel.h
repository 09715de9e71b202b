#pragma once

#include "lib/model/vo/ChatVO.h"

#include <QList>
#include <optional>

namespace vexa::lib {

// The chat messages the server sent back, in arrival order, all of them and per sender. The records
// it hands out never change: a change puts a revised record in the old one's place.
class IChatModel {
public:
    virtual ~IChatModel() = default;
    // Stores the message and gives back the stored record.
    virtual ChatVOPtr addChatData(ChatVO chat) = 0;
    // The record with `content` in place of its content, in the old record's place in both lists;
    // a record the store does not hold comes back revised but is not stored.
    virtual ChatVOPtr setChatContent(const ChatVOPtr& chat, const QString& content) = 0;
    virtual const QList<ChatVOPtr>& getAllChats() const = 0;
    // Nothing when that user has no message in the store.
    virtual std::optional<QList<ChatVOPtr>> getChatsByUserId(int userId) const = 0;
};

} // namespace vexa::lib
