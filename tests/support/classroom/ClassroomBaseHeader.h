#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace vexa::test {

// The base header at the start of a frame's payload, as the server's own reader decoded it. A command
// header (protocol types 1 and 4) fills the first five fields, a response header (type 2) sendTime,
// code, text and userId; a heartbeat answer (type 3) has none.
struct ClassroomBaseHeader {
    int userId = 0;
    int roomId = 0;
    quint64 sendTime = 0;
    int forwardType = 0;
    QList<int> forwardUserList;
    int code = 0;
    QString text;
    bool isCommand = false; // a command header rather than a response header
    int size = 0;           // bytes the header took in the payload
    bool ok = false;        // false when the payload ended inside the header
};

} // namespace vexa::test
