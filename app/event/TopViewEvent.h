#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::app {

// The top bar's quit button was tapped.
class TopViewEvent final : public fw::Event {
public:
    static inline const QString LOGOUT_BTN_CLICK =
        QStringLiteral("com.event.view.top.TopViewEvent.logoutBtnClick");

    explicit TopViewEvent(QString type)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<TopViewEvent>(*this); }
};

} // namespace vexa::app
