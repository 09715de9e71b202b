#pragma once

#include "framework/Event.h"

namespace vexa::lib {

// Raised by the exit: the views clear themselves.
class LogoutEvent final : public fw::EventOf<LogoutEvent> {
public:
    static inline const QString LOGOUT = QStringLiteral("com.event.login.LogoutEvent.Logout");

    explicit LogoutEvent(QString type = LOGOUT)
        : EventOf(std::move(type)) {}
};

} // namespace vexa::lib
