#pragma once

namespace vexa::lib {

// Command numbers of the chat module (module 5).
struct PackChatType {
    static constexpr int SEND_MESSAGE = 1;
};

} // namespace vexa::lib
