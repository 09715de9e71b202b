#pragma once

#include "framework/Event.h"
#include "lib/model/vo/UserVO.h"

#include <QList>
#include <QString>
#include <memory>

namespace vexa::lib {

// UPDATE asks for the own room's visible user list; UPDATE_LIST carries it with the meeting's head
// count.
class UserListEvent final : public fw::Event {
public:
    static inline const QString UPDATE = QStringLiteral("com.talvor.user.events.UserListEvent.UPDATE");
    static inline const QString UPDATE_LIST =
        QStringLiteral("com.events.controller.UserListEvent.updateList");

    explicit UserListEvent(QString type)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<UserListEvent>(*this); }

    QList<UserVOPtr> userlist;
    int roomId = 0;
    int allNum = 0;
};

} // namespace vexa::lib
