#pragma once

#include "framework/Injector.h"
#include "lib/service/parse/IPacker.h"
#include "lib/service/parse/chat/PackChatCmdOut_1.h"

#include <optional>

namespace vexa::lib {

// The chat module's codec (module 5): one message travels the same way in both directions.
class ChatPacker final : public fw::Actor, public IPacker {
public:
    // Command 1 takes a PackChatCmdIn_1 (anything else is refused); other commands get an empty
    // body. Magic and protocol type come from the record.
    QByteArray pack(const PackCmdInVO& record) override;
    // Every command number is read as a message.
    void unpack(ByteUnPackData& frame) override;
    // As unpack, returning the message raised (none on the error path or for a cut body).
    std::optional<PackChatCmdOut_1> decode(ByteUnPackData& frame);
};

} // namespace vexa::lib
