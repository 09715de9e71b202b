/*
 * Hands out one microphone and changes its settings. getMic looks for a device until it finds one
 * and then keeps it, so later calls ignore their index. micSetting works on that kept device and
 * does nothing before there is one. Both read the whole settings record, change fields in it and
 * write it back.
 */
#include "lib/model/MicModel.h"

#include "lib/constants/MicSettingConst.h"
#include "lib/utils/Logger.h"
#include "platform/media/IMediaDevices.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace vexa::lib {

using namespace platform::media;

namespace {
const QString kAudio = QStringLiteral("audio");

// Cut toward zero; a text that is no number gives 0.
int wholeOf(const QVariant& value) {
    bool ok = false;
    // Text is trimmed first: " 12.9 " ends as 12, while "abc" ends as 0.
    const double v =
        value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok) : value.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return 0;
    // Clamped before the cast, because converting a double outside the range of int is undefined;
    // 1e12 becomes INT_MAX.
    return int(std::trunc(std::clamp(v, double(INT_MIN), double(INT_MAX))));
}
} // namespace

IMediaDevices* MicModel::devices() const {
    if (!hasContext() || !injector().hasMapping<IMediaDevices>()) return nullptr;
    return inject<IMediaDevices>().get();
}

IMicrophone* MicModel::getMic(int index) {
    if (_mic) return _mic;
    IMediaDevices* d = devices();
    if (!d) return nullptr;
    IMicrophone* mic = d->enhancedMicrophone(index);
    Logger::log_fc(kAudio, mic ? QStringLiteral("enhanced microphone found")
                               : QStringLiteral("no enhanced microphone"));
    if (!mic) mic = d->microphone(index);
    if (mic) {
        MicrophoneSettings s = mic->settings();
        s.codec = QStringLiteral("Speex");
        s.silenceLevel = 0;
        s.enableVAD = true;
        // The media server's recording takes one frame a packet and nothing else.
        s.framesPerPacket = 1;
        s.useEchoSuppression = true;
        mic->setSettings(s);
    }
    // A null result leaves _mic empty, so the next call searches again.
    _mic = mic;
    return _mic;
}

void MicModel::micSetting(const QString& key, const QVariant& value) {
    if (!_mic) return;
    Logger::log_fc(kAudio, QStringLiteral("micSetting: ") + key + QStringLiteral("=") + value.toString());
    MicrophoneSettings s = _mic->settings();
    if (key == MicSettingConst::VOLUME)
        s.gain = wholeOf(value);
    else if (key == MicSettingConst::NOISE)
        s.noiseSuppressionLevel = wholeOf(value);
    else if (key == MicSettingConst::QUALITY)
        s.encodeQuality = wholeOf(value);
    else if (key == MicSettingConst::ECHO)
        s.useEchoSuppression = value.toBool();
    else if (key == MicSettingConst::ENHANCEDMODE && _mic->isEnhanced())
        s.enhancedMode = value.toString();
    else
        return;
    // An unknown key, or the enhanced mode on a plain device, has returned by now and writes
    // nothing.
    _mic->setSettings(s);
}

} // namespace vexa::lib
