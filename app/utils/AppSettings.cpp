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

bool AppSettings::webLoginConfigured() {
    return !qEnvironmentVariable("VEXA_WEB_BASE").isEmpty();
}

QString AppSettings::probeUrl() {
    // No probe address by default: the platform's network information answers instead.
    return qEnvironmentVariable("VEXA_PROBE_URL");
}

} // namespace vexa::app
