#pragma once

#include "support/classroom/ReceivedFrame.h"

#include <QString>

namespace vexa::test {

// Decodes the bodies of the requests a client sends (meeting login, user, room, system and heartbeat
// requests) by the field tables, under the tables' field names, into ReceivedFrame::fields.
class ClassroomRequestDecoder {
public:
    // Fills fields and bodyComplete of a frame whose header is already read; a command without a
    // layout here leaves fields empty.
    static void decode(ReceivedFrame& frame);
    // Whether the server knows a layout for this module and command.
    static bool knows(int module, int command);
    // A one-line description of a received frame for logs; the login token is never shown.
    static QString describe(const ReceivedFrame& frame);
};

} // namespace vexa::test
