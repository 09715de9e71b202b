#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// A vote starts.
class LibTheVoteStartEvent final : public fw::Event {
public:
    static inline const QString RETURN_START_THEVOTE =
        QStringLiteral("event.lib.LibTheVoteStartEvent.RETURN_START_THEVOTE");

    explicit LibTheVoteStartEvent(QString type)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<LibTheVoteStartEvent>(*this);
    }

    int voteType = 0;
    int size = 0;
    int second = 0;
    QString description;
};

} // namespace vexa::lib
