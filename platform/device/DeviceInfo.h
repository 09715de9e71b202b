#pragma once

#include <QSize>
#include <QString>

namespace vexa::platform {

// Device facts the runtime gives: the operating system's description string ("iPhone OS 7.1
// iPad3,4", "Windows 7", "Linux 6.1.0") and the screen's resolution in pixels. Tests and the desktop
// build may set either; the environment variable VEXA_OS_DESCRIPTION sets the description too.
class DeviceInfo {
public:
    static QString osDescription();
    static void setOsDescription(const QString& description);
    static QSize screenResolution();
    static void setScreenResolution(const QSize& size);
    // Back to what the runtime reports.
    static void reset();
};

} // namespace vexa::platform
