/*
 * Derives the device facts from the platform's description string and screen width. The
 * constructor fixes the two flags once; getDeviceInfo may run again and splits the description on
 * blanks to fill in the rest.
 */
#include "lib/model/SystemModel.h"
#include "platform/device/DeviceInfo.h"

#include <QStringList>

namespace vexa::lib {

SystemModel::SystemModel() {
    fixDeviceConstants();
}

void SystemModel::fixDeviceConstants() {
    if (constantsFixed_) return;
    constantsFixed_ = true;
    IS_IOS = platform::DeviceInfo::osDescription().contains(QStringLiteral("iPhone"));
    IS_RETINA = platform::DeviceInfo::screenResolution().width() == 2048;
}

void SystemModel::resetDeviceFacts() {
    constantsFixed_ = false;
    IS_IOS = false;
    IS_RETINA = false;
    operating_system = 0;
    device.clear();
    info1.clear();
    info2.clear();
    info3.clear();
}

void SystemModel::getDeviceInfo() {
    fixDeviceConstants();
    const QStringList words = platform::DeviceInfo::osDescription().split(QLatin1Char(' '));
    // A missing word reads as empty, so a short description cannot run past the list.
    auto word = [&](int i) { return i < words.size() ? words.at(i) : QString(); };
    info1 = word(0);
    info2 = word(1);
    if (info1 + info2 == u"Windows7" || info1 + info2 == u"Windows8" || info1 + u' ' + info2 == u"Mac OS") {
        operating_system = SYS_TEST;
        return;
    }
    if (info1 + u' ' + info2 != u"iPhone OS") {
        operating_system = SYS_ANDROID;
        device = UNKNOWN;
        return;
    }
    operating_system = SYS_IOS;
    info3 = word(2);
    const QString model = word(3);
    device = UNKNOWN;
    if (model.isEmpty()) return;
    // The first tag found wins, so numbered models must precede the general ones: "iPhone4,1"
    // gives "iPhone4", while "iPhone5,2" falls through to "iPhone".
    for (const QString* tag :
         {&IPHONE_4, &IPHONE_4S, &IPHONE_5PLUS, &IPAD_2, &IPAD_3, &IPAD_4PLUS, &TOUCH_4G, &TOUCH_5PLUS}) {
        if (model.contains(*tag)) {
            device = *tag;
            return;
        }
    }
}

} // namespace vexa::lib
