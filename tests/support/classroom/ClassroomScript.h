#pragma once

#include "support/classroom/ClassroomScenario.h"
#include "support/classroom/ClassroomScriptStep.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace vexa::test {

// A script for the server: the class it plays and the steps it takes on its own. The JSON form:
//
//   {"class": {"classStatus": 2, "studentRoom": 2},
//    "steps": [{"after": "2/4", "delayMs": 500,
//               "send": {"module": 7, "command": 22, "userId": 1001, "body": [["i8", 104]]}},
//              {"after": "6/6", "send": {"hex": "00000011 08 01 0001 0002 ..."}},
//              {"delayMs": 9000, "close": true}]}
//
// "after" is "module/command" ("nth" picks a later occurrence; without "after" the step counts from
// the first connection); "to" is "all" (default) or "sender". "send" is one frame or a list: "hex"
// gives whole bytes; otherwise "module", "command", "protocol" (1 command, default; 2 response;
// 3 heartbeat answer), "magic" (8), "userId", "roomId" (1), "forwardType" (0), "forwardUserList",
// "code", "text", "sendTime" (now) make the header and "bodyHex" or "body" the body. "body" is a
// list of [encoding, value] pairs: i8, i16, i32, u32, f32, bool, utf, long, decimal (a number as
// its decimal text), hex, and the records of the class: ["user", id] (participant record, with an
// optional object of fields to override), ["shortUser", id], ["room", id], ["roomSetting", id],
// ["file", roomId, fileId].
struct ClassroomScript {
    ClassroomScenario scenario = ClassroomScenario::standardClass();
    QList<ClassroomScriptStep> steps;

    static ClassroomScript fromJson(const QByteArray& json, QString* error);
    // One frame description of a step's "send", built against the class (see above).
    static QByteArray buildFrame(const QJsonObject& frame, const ClassroomScenario& s, QString* error);
};

} // namespace vexa::test
