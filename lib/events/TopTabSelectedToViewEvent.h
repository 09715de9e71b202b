#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// The tab on show; no view of this client listens.
class TopTabSelectedToViewEvent final : public fw::Event {
public:
    static inline const QString SELECTED =
        QStringLiteral("com.events.view.top.TopTabSelectedToViewEvent.SELECTED");

    explicit TopTabSelectedToViewEvent(QString type, int topTabType = 0)
        : Event(std::move(type))
        , topTabType(topTabType) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<TopTabSelectedToViewEvent>(*this);
    }

    int topTabType = 0;
};

} // namespace vexa::lib
