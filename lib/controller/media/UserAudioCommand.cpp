/*
 * Prepares a participant's audio stream for the commands that open it. initStream derives the
 * stream from the event's user id, and applyOpenSettings then fills the setting that this step
 * created, so the order must not be swapped. Buffer times depend on the stream owner's role, while
 * the transport values come straight from the client configuration.
 */
#include "lib/controller/media/UserAudioCommand.h"

#include "lib/constants/UserRoleType.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/ISettingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/AudioSettingVO.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/StreamUtil.h"

#include <cmath>

namespace vexa::lib {

void UserAudioCommand::resolve() {
    UserStreamCommand::resolve();
    settingModel_ = inject<ISettingModel>();
}

void UserAudioCommand::initStream() {
    resolveStream(event<UserAudioEvent>().userId, QStringLiteral("audio"));
}

void UserAudioCommand::applyOpenSettings() {
    const UserVOPtr owner = user ? user->uservo() : nullptr;
    // An owner without a record is treated as a member, which still allows a voice setting to
    // apply.
    const int role = owner ? owner->role : UserRoleType::MEMBER;
    // Trial roles keep the configured trial times; their voice setting is not looked up.
    if (role == UserRoleType::TRIAL || role == UserRoleType::TRIAL_ALL) {
        setting->buffertime = ClientConfig::tralBufferTime;
        setting->buffertimeMax = ClientConfig::tralBufferTimeMax;
    } else {
        setting->buffertime = ClientConfig::bufferTime;
        setting->buffertimeMax = ClientConfig::bufferTimeMax;
        auto settings = settingModel_;
        // A stored value of 2 or even 0 replaces the buffer time, while -1 or NaN does not; the
        // maximum stays as configured.
        const auto voice = settings->getAudioSetting(settings->getKey(userId, QString()));
        // A voice setting that never carried a buffer time leaves the configured one.
        if (voice && std::isfinite(voice->fluent) && voice->fluent >= 0) setting->buffertime = voice->fluent;
    }
    setting->maxPauseBufferTime = ClientConfig::maxPauseBufferTime;
    setting->audioReliable = ClientConfig::audioReliable;
    setting->audioSampleAccess = ClientConfig::audioSampleAccess;
    setting->useJitterBuffer = ClientConfig::useJitterBuffer;
}

} // namespace vexa::lib
