#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::app {

// The top bar's quit button was tapped.
class TopViewEvent final : public fw::EventOf<TopViewEvent> {
public:
    static inline const QString LOGOUT_BTN_CLICK =
        QStringLiteral("com.event.view.top.TopViewEvent.logoutBtnClick");

    explicit TopViewEvent(QString type)
        : EventOf(std::move(type)) {}
};

} // namespace vexa::app
