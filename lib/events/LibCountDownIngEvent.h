#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// The countdown: remaining seconds (0 or less closes) and its state.
class LibCountDownIngEvent final : public fw::EventOf<LibCountDownIngEvent> {
public:
    static inline const QString OPEN_COUNT_ING = QStringLiteral("event.LibCountDownIngEvent.OPEN_COUNT_ING");

    explicit LibCountDownIngEvent(QString type)
        : EventOf(std::move(type)) {}

    int second = 0;
    int status = 0;
    int visibelRange = 0;
    int maxSecond = 0;
};

} // namespace vexa::lib
