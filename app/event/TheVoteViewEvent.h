#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::app {

// The vote pop-up's notices; only STUDENT_VOTE (the participant's answer as a bit mask) is raised here.
class TheVoteViewEvent final : public fw::EventOf<TheVoteViewEvent> {
public:
    static inline const QString CLICK_VOTE = QStringLiteral("event.TheVoteViewEvent.CLICK_VOTE");
    static inline const QString START_THE_VOTE = QStringLiteral("event.TheVoteViewEvent.START_THE_VOTE");
    static inline const QString STUDENT_VOTE = QStringLiteral("event.TheVoteViewEvent.STUDENT_VOTE");
    static inline const QString STOP_VOTE = QStringLiteral("event.ThevoteViewEvent.Stop_Vote");
    static inline const QString END_VOTE = QStringLiteral("event.ThevoteViewEvent.END_VOTE");

    explicit TheVoteViewEvent(QString type)
        : EventOf(std::move(type)) {}

    int voteType = 0;
    int size = 0;
    int second = 0;
    QString description;
    int result = 0;
};

} // namespace vexa::app
