#include "lib/model/ChatModel.h"

namespace vexa::lib {

void ChatModel::addChatData(const ChatVOPtr& chat) {
    if (!chat) return;
    all_.append(chat);
    bySender_[chat->userId].append(chat);
    while (all_.size() > maxChats_) {
        const ChatVOPtr oldest = all_.takeFirst();
        // Arrival order holds in each sender's list too, so the oldest is at its front.
        auto it = bySender_.find(oldest->userId);
        if (it == bySender_.end()) continue;
        if (!it->isEmpty() && it->first() == oldest)
            it->removeFirst();
        else
            it->removeOne(oldest);
        if (it->isEmpty()) bySender_.erase(it);
    }
}

std::optional<QList<ChatVOPtr>> ChatModel::getChatsByUserId(int userId) const {
    const auto it = bySender_.constFind(userId);
    if (it == bySender_.constEnd()) return std::nullopt;
    return *it;
}

} // namespace vexa::lib
