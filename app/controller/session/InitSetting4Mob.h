#pragma once

#include "framework/Command.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IMicMode.h"
#include "lib/model/ISettingModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {
class AudioSettingVO;
}

namespace vexa::app {

// At each meeting login: the own voice setting (kept per user, made from the configuration's
// defaults the first time) is applied to the microphone and goes to the server, and the meeting's
// switches are decoded. A device without a microphone is told so and the login goes on.
class InitSetting4Mob final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    void setAudioSetting2Mic(const lib::AudioSettingVO& setting);
    std::shared_ptr<lib::ISettingModel> settingModel_;
    std::shared_ptr<lib::IUserModel> userModel_;
    std::shared_ptr<lib::IMicMode> micMode_;
    std::shared_ptr<lib::IMeetingModel> meetingModel_;
};

} // namespace vexa::app
