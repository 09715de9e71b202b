/*
 * Carries a starting vote's type, size, seconds and description; the constructor sets only the
 * event type, so fields left unset read as 0 or empty text.
 */
#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// A vote starts.
class LibTheVoteStartEvent final : public fw::EventOf<LibTheVoteStartEvent> {
public:
    static inline const QString RETURN_START_THEVOTE =
        QStringLiteral("event.lib.LibTheVoteStartEvent.RETURN_START_THEVOTE");

    explicit LibTheVoteStartEvent(QString type)
        : EventOf(std::move(type)) {}

    int voteType = 0;
    int size = 0;
    int second = 0;
    QString description;
};

} // namespace vexa::lib
