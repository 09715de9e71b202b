#pragma once

#include "framework/Event.h"

#include <QString>
#include <QVariantList>

namespace vexa::lib {

// Vote results; each entry of objs is a map with "userId", "userName" and "result"
// (the chosen options as a bit mask).
class LibEndTheVoteEvent final : public fw::Event {
public:
    static inline const QString END_THEVOTE = QStringLiteral("event.LibEndTheVoteEvent.END_THEVOTE");

    explicit LibEndTheVoteEvent(QString type)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<LibEndTheVoteEvent>(*this); }

    int status = 0;
    int size = 0;
    QVariantList objs;
};

} // namespace vexa::lib
