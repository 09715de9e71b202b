#pragma once

#include "support/classroom/ClassroomScenario.h"

#include <QByteArray>
#include <functional>

namespace vexa::test {

// One thing the server does on its own: after the occurrence-th received frame of a module and
// command (or, with module 0, once the first client has connected), wait delayMs, then write a frame
// built from the class as it stands at that moment, or close the client connection.
struct ClassroomScriptStep {
    int afterModule = 0; // 0: from the first connection
    int afterCommand = 0;
    int occurrence = 1;
    int delayMs = 0;
    bool toAll = true; // else only the connection that sent the trigger (the latest one without a trigger)
    bool close = false;
    std::function<QByteArray(const ClassroomScenario&)> frames;

    static ClassroomScriptStep send(int afterModule, int afterCommand, QByteArray bytes, int delayMs = 0) {
        ClassroomScriptStep s;
        s.afterModule = afterModule;
        s.afterCommand = afterCommand;
        s.delayMs = delayMs;
        s.frames = [bytes](const ClassroomScenario&) { return bytes; };
        return s;
    }
    static ClassroomScriptStep closeAfter(int afterModule, int afterCommand, int delayMs = 0) {
        ClassroomScriptStep s;
        s.afterModule = afterModule;
        s.afterCommand = afterCommand;
        s.delayMs = delayMs;
        s.close = true;
        return s;
    }
};

} // namespace vexa::test
