#pragma once

#include <QString>

namespace vexa::lib {

// Keys the microphone model accepts, and the bounds of the voice-setting fields.
struct MicSettingConst {
    static inline const QString QUALITY = QStringLiteral("mic.quality");
    static inline const QString VOLUME = QStringLiteral("mic.gain");
    static inline const QString NOISE = QStringLiteral("mic.noise");
    static inline const QString ENHANCEDMODE = QStringLiteral("mic.enhancedmode");
    static inline const QString ECHO = QStringLiteral("mic.setUseEchoSuppression");
    static constexpr int MAX_VOLUME = 100;
    static constexpr int MAX_NOISE = -30;
    static constexpr int MAX_QUALITY = 10;
    static constexpr int MAX_FLUENT = 1;
};

} // namespace vexa::lib
