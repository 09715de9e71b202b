/*
 * Prepares the own voice setting and the meeting's switches at login. The setting is looked up by
 * user and microphone name, created and stored when absent, applied to the microphone if there is
 * one, and sent to the server. The meeting's part runs last and does not depend on an own user
 * being present.
 */
#include "app/controller/session/InitSetting4Mob.h"
#include "framework/CommandMap.h"
#include "lib/constants/MicSettingConst.h"
#include "lib/controller/error/NoMicCommand.h"
#include "lib/events/packer/system/PackSystemToServerSetVoiceSettingEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IMicMode.h"
#include "lib/model/ISettingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/AudioSettingVO.h"
#include "platform/media/IMicrophone.h"

namespace vexa::app {

using namespace vexa::lib;

void InitSetting4Mob::resolve() {
    settingModel_ = inject<ISettingModel>();
    userModel_ = inject<IUserModel>();
    micMode_ = inject<IMicMode>();
    meetingModel_ = inject<IMeetingModel>();
}

void InitSetting4Mob::execute() {
    auto settings = settingModel_;
    if (const IUserPtr self = userModel_->userself()) {
        auto* mic = micMode_->getMic();
        if (!mic) commandMap().execute<NoMicCommand>(); // the login goes on without one
        // Without a microphone the name is empty, and a setting is still looked up, stored if new,
        // and sent under that empty name.
        const QString micName = mic ? mic->name() : QString();
        auto setting = settings->getAudioSetting(settings->getKey(self->userId(), micName));
        if (!setting) {
            setting = settings->newAudioSetting(self->userId());
            // Named before it is stored, so the setting carries the microphone it was looked up
            // for.
            setting->name = micName;
            settings->addAudioSetting(self->userId(), setting);
        }
        if (mic) setAudioSetting2Mic(*setting);
        PackSystemToServerSetVoiceSettingEvent request(
            PackSystemToServerSetVoiceSettingEvent::SET_VOICE_SETTING);
        request.userId = self->userId();
        request.audioSetting = setting;
        dispatch(request);
    }
    if (const MeetingVOPtr meeting = meetingModel_->meetingVO())
        settings->updateGlobalSetting(meeting->setting);
}

// The numbers travel as decimal text, so a volume of 60 is passed as "60", while echo suppression
// and the enhanced mode are passed as they are. The caller checks first that there is a
// microphone.
void InitSetting4Mob::setAudioSetting2Mic(const AudioSettingVO& setting) {
    auto mic = micMode_;
    mic->micSetting(MicSettingConst::VOLUME, QString::number(setting.volume));
    mic->micSetting(MicSettingConst::NOISE, QString::number(setting.noiseLevel));
    mic->micSetting(MicSettingConst::QUALITY, QString::number(setting.quality));
    mic->micSetting(MicSettingConst::ECHO, setting.isEchoSuppression);
    mic->micSetting(MicSettingConst::ENHANCEDMODE, setting.enhancedOptionMode);
}

} // namespace vexa::app
