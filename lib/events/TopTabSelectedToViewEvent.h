#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// The tab on show; no view of this client listens.
class TopTabSelectedToViewEvent final : public fw::EventOf<TopTabSelectedToViewEvent> {
public:
    static inline const QString SELECTED =
        QStringLiteral("com.events.view.top.TopTabSelectedToViewEvent.SELECTED");

    explicit TopTabSelectedToViewEvent(QString type, int topTabType = 0)
        : EventOf(std::move(type))
        , topTabType(topTabType) {}

    int topTabType = 0;
};

} // namespace vexa::lib
