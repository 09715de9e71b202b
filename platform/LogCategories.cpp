#include "platform/LogCategories.h"

namespace vexa::platform {

Q_LOGGING_CATEGORY(lcSession, "vexa.session")
Q_LOGGING_CATEGORY(lcProtocol, "vexa.protocol")
// Trace output is for an attached log viewer: its debug level is off by default.
Q_LOGGING_CATEGORY(lcProtocolTrace, "vexa.protocol.trace", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMedia, "vexa.media")
Q_LOGGING_CATEGORY(lcHttp, "vexa.http")
Q_LOGGING_CATEGORY(lcResource, "vexa.resource")
Q_LOGGING_CATEGORY(lcPlatform, "vexa.platform")

} // namespace vexa::platform
