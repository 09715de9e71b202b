#pragma once

#include <QString>
#include <QVariant>

namespace vexa::platform::media {
class IMicrophone;
}

namespace vexa::lib {

// The microphone: acquired once with the fixed voice set-up, then adjusted by setting keys
// (MicSettingConst).
class IMicMode {
public:
    virtual ~IMicMode() = default;

    // index -1 is the device's default; null when the device has none. Once one was found, every
    // call returns it whatever the index.
    virtual platform::media::IMicrophone* getMic(int index = -1) = 0;
    virtual void micSetting(const QString& key, const QVariant& value) = 0;
    virtual void nullMic() = 0;
};

} // namespace vexa::lib
