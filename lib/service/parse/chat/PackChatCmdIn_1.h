#pragma once

#include "lib/service/parse/PackCmdInVO.h"

#include <QString>

namespace vexa::lib {

// Chat command 1 to the server; the body's first field is the header's userId.
class PackChatCmdIn_1 final : public PackCmdInVO {
public:
    int toUserId = 0;
    double timeStamp = 0; // milliseconds since 1970-01-01 UTC, by the sender's clock
    QString content;
    int contentType = 0;
    QString nickName;
};

} // namespace vexa::lib
