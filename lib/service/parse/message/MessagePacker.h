#pragma once

#include "framework/Injector.h"
#include "lib/service/parse/IPacker.h"

namespace vexa::lib {

// The message module's codec (module 8): the server's notices. The client never sends one, but
// command 1 can be encoded from a PackMessageCmdIn_1.
class MessagePacker final : public fw::Actor, public IPacker {
public:
    // Magic and protocol type come from the record; other commands get an empty body.
    QByteArray pack(const PackCmdInVO& record) override;
    void unpack(ByteUnPackData& frame) override;
};

} // namespace vexa::lib
