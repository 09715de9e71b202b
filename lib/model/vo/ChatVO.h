#pragma once

#include <QString>
#include <memory>

namespace vexa::lib {

// One chat message as the client handles it. A stored message is shared read-only with the events
// and rows that carry it; the chat model alone puts a revised copy in its place.
class ChatVO {
public:
    int roldId = 0;
    bool isMyself = false;
    int sex = 0;
    double timeStamp = 0;
    QString content;
    int contentType = 0;
    int userId = 0;
    int toUserId = 0;
    QString nickName;
    QString dataStr;
};

using ChatVOPtr = std::shared_ptr<const ChatVO>;

} // namespace vexa::lib
