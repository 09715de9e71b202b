#pragma once

#include "framework/Event.h"

#include <QList>

namespace vexa::lib {

// Base of the requests towards the classroom server that carry a forward rule.
class BaseSendEvent : public fw::Event {
public:
    explicit BaseSendEvent(QString type)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<BaseSendEvent>(*this); }

    QList<int> forwardList;
    int forwardType = 0;
    int userId = 0;
};

} // namespace vexa::lib
