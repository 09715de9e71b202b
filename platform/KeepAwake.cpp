/*
 * Keeps one process-wide flag, so only the first request writes the log line; nothing here resets
 * it.
 */
#include "platform/KeepAwake.h"
#include "platform/LogSink.h"

namespace vexa::platform {

namespace {
bool isRequested = false;
}

void KeepAwake::request() {
    if (isRequested) return;
    isRequested = true;
    LogSink::log(QStringLiteral("keep awake requested"));
}

bool KeepAwake::requested() {
    return isRequested;
}

} // namespace vexa::platform
