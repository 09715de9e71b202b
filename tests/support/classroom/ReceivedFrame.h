#pragma once

#include "support/classroom/ClassroomBaseHeader.h"

#include <QByteArray>
#include <QVariantMap>

namespace vexa::test {

// One frame the scripted server received, cut by its own reader.
struct ReceivedFrame {
    int connection = 0; // 1 for the first accepted connection
    int len = 0, magic = 0, protocolType = 0, appModule = 0, commandType = 0;
    QByteArray payload;
    QByteArray whole; // header and payload as they arrived

    ClassroomBaseHeader header; // decoded from the start of the payload
    QByteArray body;            // the payload behind the base header
    // The body of a request the client sends, decoded by the field tables under their names (empty
    // for commands the server has no layout for); bodyComplete tells whether the body held exactly
    // that layout, no byte more or less.
    QVariantMap fields;
    bool bodyComplete = false;
};

} // namespace vexa::test
