#pragma once

#include "framework/Event.h"

#include <QString>
#include <QVariantList>

namespace vexa::lib {

// Vote results; each entry of objs is a map with "userId", "userName" and "result"
// (the chosen options as a bit mask).
class LibEndTheVoteEvent final : public fw::EventOf<LibEndTheVoteEvent> {
public:
    static inline const QString END_THEVOTE = QStringLiteral("event.LibEndTheVoteEvent.END_THEVOTE");

    explicit LibEndTheVoteEvent(QString type)
        : EventOf(std::move(type)) {}

    int status = 0;
    int size = 0;
    QVariantList objs;
};

} // namespace vexa::lib
