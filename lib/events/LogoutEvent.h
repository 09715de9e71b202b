#pragma once

#include "framework/Event.h"

namespace vexa::lib {

// Raised by the exit: the views clear themselves.
class LogoutEvent final : public fw::Event {
public:
    static inline const QString LOGOUT = QStringLiteral("com.event.login.LogoutEvent.Logout");

    explicit LogoutEvent(QString type = LOGOUT)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<LogoutEvent>(*this); }
};

} // namespace vexa::lib
