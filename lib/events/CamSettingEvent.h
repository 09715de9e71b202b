#pragma once

#include "framework/Event.h"

#include <QVariantMap>

namespace vexa::lib {

// A camera setting change: property is a CamSettingConst key, value its parameters ("kfi"; "width",
// "height", "fps", "favorArea"; "quality").
class CamSettingEvent final : public fw::Event {
public:
    static inline const QString CHANGE = QStringLiteral("cam.change");

    explicit CamSettingEvent(QString type, QString property = {}, QVariantMap value = {})
        : Event(std::move(type))
        , property(std::move(property))
        , value(std::move(value)) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<CamSettingEvent>(*this); }

    QString property;
    QVariantMap value;
};

} // namespace vexa::lib
