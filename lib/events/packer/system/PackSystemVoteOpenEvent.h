#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// The vote panel was opened (system command 31); no payload.
class PackSystemVoteOpenEvent final : public fw::EventOf<PackSystemVoteOpenEvent> {
public:
    static inline const QString OPEN_VOTE = QStringLiteral("event.PackSystemVoteOpenEvent.OPEN_VOTE");

    explicit PackSystemVoteOpenEvent(QString type)
        : EventOf(std::move(type)) {}
};

} // namespace vexa::lib
