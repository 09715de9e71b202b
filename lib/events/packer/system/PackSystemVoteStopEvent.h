/*
 * Hands the decoded stop record to listeners; the type string begins with PackSystemVoteEndEvent,
 * as that class's own string does, so only the ending separates a stop from the results.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/system/PackSystemOut_18.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// The teacher stopped the vote (system command 18).
class PackSystemVoteStopEvent final : public fw::EventOf<PackSystemVoteStopEvent> {
public:
    static inline const QString PACK_SYSTEM_VOTE_STOP =
        QStringLiteral("PackSystemVoteEndEvent.PACK_SYSTEM_VOTE_STOP");

    explicit PackSystemVoteStopEvent(QString type, PackSystemOut_18 obj = {})
        : EventOf(std::move(type))
        , obj(obj) {}

    PackSystemOut_18 obj;
};

} // namespace vexa::lib
