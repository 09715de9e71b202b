/*
 * Answers calls to a host page for a client that has none: availability is false and the cookie is
 * nullopt. closeTC4PC still writes a log line, so that a request to close can be traced.
 */
#include "lib/utils/ExternalInterfaceUtils.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

bool ExternalInterfaceUtils::available() {
    return false;
}

void ExternalInterfaceUtils::closeTC4PC() {
    Logger::log(QStringLiteral("ExternalInterfaceUtils.closeTC4PC: asking the host page to close the client, "
                               "host page available=%1")
                    .arg(available() ? QStringLiteral("true") : QStringLiteral("false")));
}

void ExternalInterfaceUtils::reLoad() {}

void ExternalInterfaceUtils::airOpenZamicTool() {}

void ExternalInterfaceUtils::airCloseZamicTool() {}

std::optional<QVariantMap> ExternalInterfaceUtils::getJsCookie() {
    return std::nullopt;
}

} // namespace vexa::lib
