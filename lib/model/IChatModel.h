#pragma once

#include "lib/model/vo/ChatVO.h"

#include <QList>
#include <optional>

namespace vexa::lib {

// The chat messages the server sent back, in arrival order, all of them and per sender.
class IChatModel {
public:
    virtual ~IChatModel() = default;
    virtual void addChatData(const ChatVOPtr& chat) = 0;
    virtual const QList<ChatVOPtr>& getAllChats() const = 0;
    // Nothing when that user has no message in the store.
    virtual std::optional<QList<ChatVOPtr>> getChatsByUserId(int userId) const = 0;
};

} // namespace vexa::lib
