#pragma once

#include "framework/Injector.h"
#include "lib/model/IMicMode.h"

namespace vexa::platform::media {
class IMediaDevices;
}

namespace vexa::lib {

// Owns the use of the device's microphone: the echo-cancelling one when there is one, else the
// plain one, with the voice set-up the media server's recording expects (Speex, one frame a packet).
class MicModel final : public fw::Actor, public IMicMode {
public:
    platform::media::IMicrophone* getMic(int index = -1) override;
    void micSetting(const QString& key, const QVariant& value) override;
    void nullMic() override {}

private:
    platform::media::IMediaDevices* devices() const;

    platform::media::IMicrophone* _mic = nullptr;
};

} // namespace vexa::lib
