#pragma once

#include "framework/Event.h"

#include <QString>
#include <any>
#include <memory>

namespace vexa::lib {

// A vote starts (system command 4, obj a PackSystemOut_4) or the votes counted so far (command 5,
// obj a PackSystemOut_5).
class PackSystemVoteStartEvent final : public fw::EventOf<PackSystemVoteStartEvent> {
public:
    static inline const QString PACK_SYSTEM_VOTE_START =
        QStringLiteral("PackSystemVoteStartEvent.PACK_SYSTEM_VOTE_START");
    static inline const QString PACK_SYSTEM_VOTE_JIAJIA =
        QStringLiteral("event.PackSystemVoteStartEvent.PACK_SYSTEM_VOTE_JIAJIA");

    explicit PackSystemVoteStartEvent(QString type, std::any obj = {})
        : EventOf(std::move(type))
        , obj(std::move(obj)) {}

    template <class R>
    const R* objAs() const {
        return std::any_cast<R>(&obj);
    }

    std::any obj;
};

} // namespace vexa::lib
