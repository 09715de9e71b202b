#pragma once

#include "lib/model/vo/UserVO.h"

namespace vexa::lib {

// The notice ticker's source.
class IMessageModel {
public:
    virtual ~IMessageModel() = default;
    // Raises "com.talvor.events.message.marquee" with the user's id, nick name and the language text.
    virtual void sendMarqueeMsg(const UserVO& user, int textId) = 0;
};

} // namespace vexa::lib
