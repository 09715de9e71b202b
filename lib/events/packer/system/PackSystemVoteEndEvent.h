/*
 * Hands the decoded results to listeners; the record is moved into the event, and an event built
 * from a type alone holds a default record instead.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/system/PackSystemOut_6.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// The published vote results (system command 6).
class PackSystemVoteEndEvent final : public fw::EventOf<PackSystemVoteEndEvent> {
public:
    static inline const QString PACK_SYSTEM_VOTE_END =
        QStringLiteral("PackSystemVoteEndEvent.PACK_SYSTEM_VOTE_END");

    explicit PackSystemVoteEndEvent(QString type, PackSystemOut_6 obj = {})
        : EventOf(std::move(type))
        , obj(std::move(obj)) {}

    PackSystemOut_6 obj;
};

} // namespace vexa::lib
