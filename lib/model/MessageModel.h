#pragma once

#include "framework/Injector.h"
#include "lib/model/IMessageModel.h"

namespace vexa::lib {

// Posts ticker notices about a user; the text is looked up when the notice is posted.
class MessageModel final : public fw::Actor, public IMessageModel {
public:
    void sendMarqueeMsg(const UserVO& user, int textId) override;
};

} // namespace vexa::lib
