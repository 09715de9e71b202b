#pragma once

#include "framework/Injector.h"
#include "lib/model/ISystemModel.h"

#include <QString>

namespace vexa::lib {

// The session's connection flags (per instance) and the device facts (class-wide).
class SystemModel final : public fw::Actor, public ISystemModel {
public:
    static constexpr int SYS_IOS = 1;
    static constexpr int SYS_ANDROID = 2;
    static constexpr int SYS_TEST = 3;

    static inline const QString IPHONE_4 = QStringLiteral("iPhone3");
    static inline const QString IPHONE_4S = QStringLiteral("iPhone4");
    static inline const QString IPHONE_5PLUS = QStringLiteral("iPhone");
    static inline const QString IPAD_2 = QStringLiteral("iPad2");
    static inline const QString IPAD_3 = QStringLiteral("iPad3");
    static inline const QString IPAD_4PLUS = QStringLiteral("iPad");
    static inline const QString TOUCH_4G = QStringLiteral("iPod4,1");
    static inline const QString TOUCH_5PLUS = QStringLiteral("iPod");
    static inline const QString UNKNOWN = QStringLiteral("unknown");

    static inline int operating_system = 0;
    // Fixed from the platform's facts on the first use of the class (see fixDeviceConstants).
    static inline bool IS_IOS = false;
    static inline bool IS_RETINA = false;
    static inline QString device;
    static inline QString info1;
    static inline QString info2;
    static inline QString info3;
    static inline int fromType = 0;
    static inline int ncnum = 0;
    static inline int scal = 2;

    SystemModel();

    // Reads the operating system's description string into operating_system, info1 to info3 and
    // device.
    static void getDeviceInfo();
    // Fixes IS_IOS and IS_RETINA once; later calls change nothing.
    static void fixDeviceConstants();
    // Lets a test start again from a new description: clears every device fact.
    static void resetDeviceFacts();

    bool loginSuccessed() const override { return loginSuccessed_; }
    void setLoginSuccessed(bool value) override { loginSuccessed_ = value; }
    bool audioNcSuccessed() const override { return audioNcSuccessed_; }
    void setAudioNcSuccessed(bool value) override { audioNcSuccessed_ = value; }
    bool audioPushSuccessed() const override { return audioPushSuccessed_; }
    void setAudioPushSuccessed(bool value) override { audioPushSuccessed_ = value; }
    bool videoNcSuccessed() const override { return videoNcSuccessed_; }
    void setVideoNcSuccessed(bool value) override { videoNcSuccessed_ = value; }
    bool videoPushSuccessed() const override { return videoPushSuccessed_; }
    void setVideoPushSuccessed(bool value) override { videoPushSuccessed_ = value; }
    int setting() const override { return setting_; }
    void setSetting(int value) override { setting_ = value; }
    int voteOptions() const override { return voteOptions_; }
    void setVoteOptions(int value) override { voteOptions_ = value; }

private:
    static inline bool constantsFixed_ = false;

    bool loginSuccessed_ = false;
    bool audioNcSuccessed_ = false;
    bool audioPushSuccessed_ = false;
    bool videoNcSuccessed_ = false;
    bool videoPushSuccessed_ = false;
    int setting_ = 0;
    int voteOptions_ = 0;
};

} // namespace vexa::lib
