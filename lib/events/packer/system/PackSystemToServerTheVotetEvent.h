#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A vote request towards the server; its type picks the command the vote sender writes.
class PackSystemToServerTheVotetEvent final : public fw::EventOf<PackSystemToServerTheVotetEvent> {
public:
    static inline const QString START_THE_VOTE =
        QStringLiteral("event.lib.PackSystemToServerTheVotetEvent.START_THE_VOTE");
    static inline const QString STUDENT_VOTE =
        QStringLiteral("event.PackSystemToServerTheVotetEvent.STUDENT_VOTE");
    static inline const QString STOP_VOTE =
        QStringLiteral("event.PackSystemToServerTheVotetEvent.Theach_StopVote");
    static inline const QString END_VOTE = QStringLiteral("event.PackSystemToServerTheVotetEvent.END_VOTE");
    static inline const QString CLICK_OPEN_VOTE =
        QStringLiteral("event.lib.PackSystemToServerTheVotetEvent.CLICK_OPEN_VOTE");

    explicit PackSystemToServerTheVotetEvent(QString type)
        : EventOf(std::move(type)) {}

    int voteType = 0;
    int size = 0;
    int second = 0;
    QString description;
    int result = 0; // the student's answer, a bit mask of the chosen options
};

} // namespace vexa::lib
