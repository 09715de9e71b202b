/*
 * Carries a single rotation flag to the listeners; it is false when the sender passes only the
 * type, so a rotated state must be given explicitly.
 */
#pragma once

#include "framework/Event.h"

namespace vexa::lib {

class ScreenRotationStatusEvent final : public fw::EventOf<ScreenRotationStatusEvent> {
public:
    static inline const QString ISROTATION = QStringLiteral("Event.ScreenRotationStatusEvent.ISROTATION");

    explicit ScreenRotationStatusEvent(QString type, bool isRotation = false)
        : EventOf(std::move(type))
        , isRotation(isRotation) {}

    bool isRotation = false;
};

} // namespace vexa::lib
