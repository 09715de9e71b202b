#pragma once

#include "framework/Event.h"
#include "lib/service/parse/system/PackSystemOut_18.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// The teacher stopped the vote (system command 18).
class PackSystemVoteStopEvent final : public fw::Event {
public:
    static inline const QString PACK_SYSTEM_VOTE_STOP =
        QStringLiteral("PackSystemVoteEndEvent.PACK_SYSTEM_VOTE_STOP");

    explicit PackSystemVoteStopEvent(QString type, PackSystemOut_18 obj = {})
        : Event(std::move(type))
        , obj(obj) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackSystemVoteStopEvent>(*this);
    }

    PackSystemOut_18 obj;
};

} // namespace vexa::lib
