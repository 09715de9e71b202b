#include "app/controller/session/InitSetting4Mob.h"
#include "lib/events/packer/system/PackSystemToServerSetVoiceSettingEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/ISettingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/AudioSettingVO.h"

namespace vexa::app {

void InitSetting4Mob::execute() {
    auto settings = inject<lib::ISettingModel>();
    if (const lib::IUserPtr self = inject<lib::IUserModel>()->userself()) {
        auto setting = settings->getAudioSetting(settings->getKey(self->userId(), QString()));
        if (!setting) {
            setting = settings->newAudioSetting(self->userId());
            settings->addAudioSetting(self->userId(), setting);
        }
        lib::PackSystemToServerSetVoiceSettingEvent request(
            lib::PackSystemToServerSetVoiceSettingEvent::SET_VOICE_SETTING);
        request.userId = self->userId();
        request.audioSetting = setting;
        dispatch(request);
    }
    if (const lib::MeetingVOPtr meeting = inject<lib::IMeetingModel>()->meetingVO())
        settings->updateGlobalSetting(meeting->setting);
}

} // namespace vexa::app
