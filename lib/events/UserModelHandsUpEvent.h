/*
 * Reports one raised hand or the whole room's through the same fields, told apart by four type
 * strings. The raiser sets the fields after construction, since the constructor takes only the
 * type.
 */
#pragma once

#include "framework/Event.h"
#include "lib/model/vo/UserVO.h"

#include <QList>
#include <QString>
#include <memory>

namespace vexa::lib {

// Raised hands: start, stop, each second of a raised hand's clock, and the count of the own room.
class UserModelHandsUpEvent final : public fw::EventOf<UserModelHandsUpEvent> {
public:
    static inline const QString START_HANDS_UP =
        QStringLiteral("com.talvor.user.events.UserModelHandsUpEvent.startHandsUp");
    static inline const QString STOP_HANDS_UP =
        QStringLiteral("com.talvor.user.events.UserModelHandsUpEvent.stopHandsUp");
    static inline const QString UPDATE_HANDS_UP_USER_NUM =
        QStringLiteral("com.talvor.user.events.UserModelHandsUpEvent.updateHandsUpUserNum");
    static inline const QString UPDATE_TIMES =
        QStringLiteral("com.talvor.user.events.UserModelHandsUpEvent.updateTimes");

    explicit UserModelHandsUpEvent(QString type)
        : EventOf(std::move(type)) {}

    UserVOPtr uservo;
    bool isSelf = false;
    int roomId = 0;
    QList<UserVOPtr> handsupUsers;
    int times = 0;
    // Held apart from handsupUsers: nothing here derives the number from the list's size, so
    // whoever fills both must keep them in step.
    int handsupNum = 0;
};

} // namespace vexa::lib
