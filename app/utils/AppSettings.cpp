#include "app/utils/AppSettings.h"

namespace vexa::app {

namespace {
QString setting(const char* name, const char* fallback) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}
} // namespace

QString AppSettings::webServiceBase() {
    return setting("VEXA_WEB_BASE", "https://classroom.vexa.app");
}

QString AppSettings::probeUrl() {
    return setting("VEXA_PROBE_URL", "https://classroom.vexa.app/ping");
}

} // namespace vexa::app
