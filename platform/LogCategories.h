#pragma once

#include <QLoggingCategory>

// The client's log lines by area, switched as any Qt program's are (QT_LOGGING_RULES, qtlogging.ini):
//   vexa.session         the classroom session: login road, commands, models (the default area)
//   vexa.protocol        the classroom connection and its codecs
//   vexa.protocol.trace  one line per decoded frame; off unless "vexa.protocol.trace.debug=true"
//   vexa.media           media connections, streams, microphone and camera
//   vexa.http            requests to the web service
//   vexa.resource        the configuration, language and picture files
//   vexa.platform        the runtime pieces (keep-awake, web view)
// Ordinary lines are written at info level, errors at warning level, trace lines at debug level.
namespace vexa::platform {

Q_DECLARE_LOGGING_CATEGORY(lcSession)
Q_DECLARE_LOGGING_CATEGORY(lcProtocol)
Q_DECLARE_LOGGING_CATEGORY(lcProtocolTrace)
Q_DECLARE_LOGGING_CATEGORY(lcMedia)
Q_DECLARE_LOGGING_CATEGORY(lcHttp)
Q_DECLARE_LOGGING_CATEGORY(lcResource)
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

} // namespace vexa::platform
