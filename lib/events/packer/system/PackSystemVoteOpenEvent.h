#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// The vote panel was opened (system command 31); no payload.
class PackSystemVoteOpenEvent final : public fw::Event {
public:
    static inline const QString OPEN_VOTE = QStringLiteral("event.PackSystemVoteOpenEvent.OPEN_VOTE");

    explicit PackSystemVoteOpenEvent(QString type)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackSystemVoteOpenEvent>(*this);
    }
};

} // namespace vexa::lib
