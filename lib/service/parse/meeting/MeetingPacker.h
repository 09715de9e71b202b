#pragma once

#include "framework/Injector.h"
#include "lib/service/parse/IPacker.h"

namespace vexa::lib {

// The meeting module's codec: encodes the login (command 1) and decodes the login answer, the end of
// the session and a participant's drop into PackMeetingEvents.
class MeetingPacker final : public fw::Actor, public IPacker {
public:
    // Command 1 takes a PackMeetingCmd_1; other commands get an empty body. Protocol type 1, magic 0.
    QByteArray pack(const PackCmdInVO& record) override;
    void unpack(ByteUnPackData& frame) override;
};

} // namespace vexa::lib
