#pragma once

#include <QString>

namespace vexa::lib {

// A chat message from the server (the own messages come back this way too).
struct PackChatCmdOut_1 {
    int userId = 0;
    int toUserId = 0;
    double timeStamp = 0; // 0 for an empty stamp, NaN for one that is no number
    QString content;
    int contentType = 0;
    QString nickName;
};

} // namespace vexa::lib
