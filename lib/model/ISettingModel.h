/*
 * Declares the interface for storing and finding voice settings and for the session switches.
 * Settings are added by user id but read by a string key, and getKey gives a key for a user id and
 * a microphone name.
 */
#pragma once

#include "lib/model/vo/AudioSettingVO.h"
#include "lib/model/vo/GlobalSettingVO.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Participants' voice settings by user, and the decoded session switches.
class ISettingModel {
public:
    virtual ~ISettingModel() = default;
    virtual void initAudioSettingConfig(std::shared_ptr<AudioSettingVO> defaults) = 0;
    virtual void addAudioSetting(int userId, std::shared_ptr<AudioSettingVO> setting) = 0;
    virtual std::shared_ptr<AudioSettingVO> getAudioSetting(const QString& key) const = 0;
    virtual std::shared_ptr<AudioSettingVO> newAudioSetting(int userId) const = 0;
    // Works on the caller's record through the reference and returns nothing.
    virtual void resetAudioSetting(AudioSettingVO& setting) const = 0;
    virtual QString getKey(int userId, const QString& micName) const = 0;
    virtual void updateGlobalSetting(int setting) = 0;
    virtual std::shared_ptr<GlobalSettingVO> globalSetting() const = 0;
};

} // namespace vexa::lib
