#pragma once

#include "framework/Injector.h"
#include "lib/service/parse/IPacker.h"

namespace vexa::lib {

// The user module's codec (module 6): encodes the participant requests and decodes the server's
// participant commands into packet events.
class UserPacker final : public fw::Actor, public IPacker {
public:
    // Protocol type 1, magic 8. A command without a layout gets an empty body; a record whose class
    // does not match its command is refused (empty result).
    QByteArray pack(const PackCmdInVO& record) override;
    void unpack(ByteUnPackData& frame) override;
};

} // namespace vexa::lib
