/*
 * Merges a JSON object into the voice setting key by key, so a partial object changes some fields
 * and leaves the others as they were.
 */
#include "lib/model/vo/AudioSettingVO.h"

namespace vexa::lib {

void AudioSettingVO::decodeJson(const QJsonObject& obj) {
    if (obj.contains(u"name")) name = obj.value(u"name").toString();
    // A present value that is not a JSON number, even the text "0.5", stores 0 here and replaces
    // the not-a-number start value.
    if (obj.contains(u"volume")) volume = obj.value(u"volume").toDouble();
    if (obj.contains(u"isEchoSuppression")) isEchoSuppression = obj.value(u"isEchoSuppression").toBool();
    if (obj.contains(u"noiseLevel")) noiseLevel = obj.value(u"noiseLevel").toInt();
    if (obj.contains(u"quality")) quality = obj.value(u"quality").toInt();
    if (obj.contains(u"fluent")) fluent = obj.value(u"fluent").toDouble();
    if (obj.contains(u"videoQuality")) videoQuality = obj.value(u"videoQuality").toInt();
    if (obj.contains(u"enhancedOptionMode")) enhancedOptionMode = obj.value(u"enhancedOptionMode").toString();
}

} // namespace vexa::lib
