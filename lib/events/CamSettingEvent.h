#pragma once

#include "framework/Event.h"

#include <QVariantMap>

namespace vexa::lib {

// A camera setting change: property is a CamSettingConst key, value its parameters ("kfi"; "width",
// "height", "fps", "favorArea"; "quality").
class CamSettingEvent final : public fw::EventOf<CamSettingEvent> {
public:
    static inline const QString CHANGE = QStringLiteral("cam.change");

    explicit CamSettingEvent(QString type, QString property = {}, QVariantMap value = {})
        : EventOf(std::move(type))
        , property(std::move(property))
        , value(std::move(value)) {}

    QString property;
    QVariantMap value;
};

} // namespace vexa::lib
