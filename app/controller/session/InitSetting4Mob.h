#pragma once

#include "framework/Command.h"

namespace vexa::lib {
class AudioSettingVO;
}

namespace vexa::app {

// At each meeting login: the own voice setting (kept per user, made from the configuration's
// defaults the first time) is applied to the microphone and goes to the server, and the meeting's
// switches are decoded. A device without a microphone is told so and the login goes on.
class InitSetting4Mob final : public fw::Command {
public:
    void execute() override;

private:
    void setAudioSetting2Mic(const lib::AudioSettingVO& setting);
};

} // namespace vexa::app
