/*
 * Keeps audio settings by user and one global record of switches. initAudioSettingConfig supplies
 * the defaults that new and reset records are filled from, so it should come first.
 * updateGlobalSetting unpacks a bit mask into the global record and announces the result.
 */
#include "lib/model/SettingModel.h"
#include "lib/constants/GlobalSettingConst.h"
#include "lib/events/SettingModelEvent.h"

namespace vexa::lib {

void SettingModel::initAudioSettingConfig(std::shared_ptr<AudioSettingVO> defaults) {
    defaults_ = std::move(defaults);
}

void SettingModel::addAudioSetting(int userId, std::shared_ptr<AudioSettingVO> setting) {
    // The name is read here because the pointer is moved away in the next statement.
    const QString mic = setting ? setting->name : QString();
    settings_.emplace(getKey(userId, mic), std::move(setting));
}

std::shared_ptr<AudioSettingVO> SettingModel::getAudioSetting(const QString& key) const {
    return settings_.value(key);
}

std::shared_ptr<AudioSettingVO> SettingModel::newAudioSetting(int) const {
    auto made = std::make_shared<AudioSettingVO>();
    if (!defaults_) return made; // before the first login's configuration: an empty record
    made->volume = defaults_->volume;
    made->isEchoSuppression = defaults_->isEchoSuppression;
    made->noiseLevel = defaults_->noiseLevel;
    made->enhancedOptionMode = defaults_->enhancedOptionMode;
    made->quality = defaults_->quality;
    made->fluent = defaults_->fluent;
    made->videoQuality = defaults_->videoQuality;
    return made;
}

// Writes into the caller's record, and without defaults leaves it untouched.
void SettingModel::resetAudioSetting(AudioSettingVO& setting) const {
    if (!defaults_) return;
    setting.volume = defaults_->volume;
    setting.isEchoSuppression = defaults_->isEchoSuppression;
    setting.noiseLevel = defaults_->noiseLevel;
    setting.quality = defaults_->quality;
    setting.fluent = defaults_->fluent;
    setting.videoQuality = defaults_->videoQuality;
}

// The microphone name does not count, so a user has one setting for all devices: user 42 has the
// key "42".
QString SettingModel::getKey(int userId, const QString&) const {
    return QString::number(userId);
}

void SettingModel::updateGlobalSetting(int setting) {
    auto& g = *globalSetting_;
    // The mask is the full state: a switch is on when its bit is set, and a missing bit turns it
    // off.
    g.isJoinRoom = setting & GlobalSettingConst::ISALLOWJOIN;
    g.isWZ = setting & GlobalSettingConst::CAN_CHAT;
    g.isQQ = setting & GlobalSettingConst::ISSCREENTALK;
    g.isChangeRoom = setting & GlobalSettingConst::MEMBER_CHANGE_CLASSROOM;
    g.trialAverage = setting & GlobalSettingConst::TRIAL_AVERAGE;
    g.isMF = setting & GlobalSettingConst::MAGIC_SMILE;
    g.isTM = setting & GlobalSettingConst::MICRO_SORT;
    g.splitGroupByRoles = setting & GlobalSettingConst::SPLIT_GROUP_BY_ROLES;
    g.isVideoTeaching = setting & GlobalSettingConst::VIDEO_TEACHING;
    // The record is updated even without a context; just the event is left out.
    if (hasContext()) dispatch(SettingModelEvent(SettingModelEvent::UPDATE, globalSetting_));
}

} // namespace vexa::lib
