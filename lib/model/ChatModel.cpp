#include "lib/model/ChatModel.h"

#include <algorithm>

namespace vexa::lib {

namespace {

// The newest first: a record is revised soon after it arrived, so this is near the end.
bool replaceNewest(QList<ChatVOPtr>& list, const ChatVOPtr& old, const ChatVOPtr& revised) {
    const auto it = std::find(list.rbegin(), list.rend(), old);
    if (it == list.rend()) return false;
    *it = revised;
    return true;
}

} // namespace

ChatVOPtr ChatModel::addChatData(ChatVO chat) {
    ChatVOPtr stored = std::make_shared<const ChatVO>(std::move(chat));
    all_.append(stored);
    bySender_[stored->userId].append(stored);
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
    return stored;
}

ChatVOPtr ChatModel::setChatContent(const ChatVOPtr& chat, const QString& content) {
    if (!chat) return chat;
    ChatVO copy = *chat;
    copy.content = content;
    ChatVOPtr revised = std::make_shared<const ChatVO>(std::move(copy));
    if (replaceNewest(all_, chat, revised)) {
        const auto own = bySender_.find(chat->userId);
        if (own != bySender_.end()) replaceNewest(*own, chat, revised);
    }
    return revised;
}

std::optional<QList<ChatVOPtr>> ChatModel::getChatsByUserId(int userId) const {
    const auto it = bySender_.constFind(userId);
    if (it == bySender_.constEnd()) return std::nullopt;
    return *it;
}

} // namespace vexa::lib
