#pragma once

#include "framework/Event.h"

namespace vexa::lib {

class ScreenRotationStatusEvent final : public fw::Event {
public:
    static inline const QString ISROTATION = QStringLiteral("Event.ScreenRotationStatusEvent.ISROTATION");

    explicit ScreenRotationStatusEvent(QString type, bool isRotation = false)
        : Event(std::move(type))
        , isRotation(isRotation) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<ScreenRotationStatusEvent>(*this);
    }

    bool isRotation = false;
};

} // namespace vexa::lib
