/*
 * Declares the store for audio settings, their defaults and the global switches, all held through
 * shared pointers.
 */
#pragma once

#include "framework/Injector.h"
#include "lib/model/ISettingModel.h"

#include <QHash>

namespace vexa::lib {

class SettingModel final : public fw::Actor, public ISettingModel {
public:
    void initAudioSettingConfig(std::shared_ptr<AudioSettingVO> defaults) override;
    void addAudioSetting(int userId, std::shared_ptr<AudioSettingVO> setting) override;
    // Takes a key made by getKey; an unknown one gives null.
    std::shared_ptr<AudioSettingVO> getAudioSetting(const QString& key) const override;
    // The new record is not stored until addAudioSetting gets it, and the user id has no effect on
    // its values.
    std::shared_ptr<AudioSettingVO> newAudioSetting(int userId) const override;
    void resetAudioSetting(AudioSettingVO& setting) const override;
    QString getKey(int userId, const QString& micName) const override;
    void updateGlobalSetting(int setting) override;
    std::shared_ptr<GlobalSettingVO> globalSetting() const override { return globalSetting_; }

private:
    // Null until initAudioSettingConfig is called.
    std::shared_ptr<AudioSettingVO> defaults_;
    QHash<QString, std::shared_ptr<AudioSettingVO>> settings_;
    // Updated in place: a reader that keeps it sees later updates.
    std::shared_ptr<GlobalSettingVO> globalSetting_ = std::make_shared<GlobalSettingVO>();
};

} // namespace vexa::lib
