#pragma once

#include "framework/Event.h"

#include <QList>

namespace vexa::lib {

// Base of the requests towards the classroom server that carry a forward rule.
class BaseSendEvent : public fw::EventOf<BaseSendEvent> {
public:
    explicit BaseSendEvent(QString type)
        : EventOf(std::move(type)) {}

    QList<int> forwardList;
    int forwardType = 0;
    int userId = 0;
};

} // namespace vexa::lib
