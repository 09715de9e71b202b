#pragma once

#include "lib/model/vo/IValueObj.h"

#include <QString>
#include <limits>

namespace vexa::lib {

// One participant's voice setting. A new record has no values: reals are not-a-number, ints 0,
// the flag false and the texts unset.
class AudioSettingVO final : public IValueObj {
public:
    QString name;
    double volume = std::numeric_limits<double>::quiet_NaN();
    double volume2 = std::numeric_limits<double>::quiet_NaN();
    bool isEchoSuppression = false;
    int noiseLevel = 0;
    int quality = 0;
    double fluent = std::numeric_limits<double>::quiet_NaN();
    int videoQuality = 0;
    QString enhancedOptionMode;

    // Copies the fields the object carries; volume2 is never taken from it.
    void decodeJson(const QJsonObject& obj) override;
    QJsonValue encode2Json() const override { return QJsonValue(QJsonValue::Null); }
    void readXML(const QDomElement&) override {}
};

} // namespace vexa::lib
