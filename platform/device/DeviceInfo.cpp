/*
 * Answers each question from an optional slot that a setter fills and reset() empties. The
 * description is stored at its first reading, while the screen size is worked out afresh on each
 * call until one is set.
 */
#include "platform/device/DeviceInfo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <optional>

namespace vexa::platform {

namespace {
// A static inside a function is built at its first use, so even a caller running during static
// initialisation finds it ready.
std::optional<QString>& description() {
    static std::optional<QString> value;
    return value;
}
std::optional<QSize>& resolution() {
    static std::optional<QSize> value;
    return value;
}

// The runtime's own wording: system name, version, and on iOS the hardware model.
QString runtimeDescription() {
    QString fromEnv = qEnvironmentVariable("VEXA_OS_DESCRIPTION");
    if (!fromEnv.isEmpty()) return fromEnv;
    const QString type = QSysInfo::productType();
    if (type == u"windows") return QStringLiteral("Windows ") + QSysInfo::productVersion();
    if (type == u"macos" || type == u"osx") return QStringLiteral("Mac OS ") + QSysInfo::productVersion();
    if (type == u"ios") return QStringLiteral("iPhone OS ") + QSysInfo::productVersion();
    return QStringLiteral("Linux ") + QSysInfo::kernelVersion();
}
} // namespace

QString DeviceInfo::osDescription() {
    // Once stored, a later change of the environment variable shows only after reset().
    if (!description()) description() = runtimeDescription();
    return *description();
}

void DeviceInfo::setOsDescription(const QString& value) {
    description() = value;
}

QSize DeviceInfo::screenResolution() {
    if (resolution()) return *resolution();
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QScreen* screen = app ? QGuiApplication::primaryScreen() : nullptr;
    // A default QSize is -1 by -1, so isValid() tells it from a real size.
    if (!screen) return {};
    // size() is in device-independent pixels: 400 by 800 at ratio 2 gives 800 by 1600.
    return screen->size() * screen->devicePixelRatio();
}

void DeviceInfo::setScreenResolution(const QSize& size) {
    resolution() = size;
}

void DeviceInfo::reset() {
    description().reset();
    resolution().reset();
}

} // namespace vexa::platform
