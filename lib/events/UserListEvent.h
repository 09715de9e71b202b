#pragma once

#include "framework/Event.h"
#include "lib/model/vo/UserVO.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace vexa::lib {

// UPDATE asks for the own room's visible user list; UPDATE_LIST carries it with the meeting's head
// count.
//
// The list may be handed in as a way to build it: it is built when a listener first reads it, once
// for the event and all its copies. Each arrival in a class of thousands raises UPDATE_LIST, and the
// ticker reads only the head count; building the whole room's list for it would cost O(n) an arrival.
class UserListEvent final : public fw::EventOf<UserListEvent> {
public:
    static inline const QString UPDATE = QStringLiteral("com.talvor.user.events.UserListEvent.UPDATE");
    static inline const QString UPDATE_LIST =
        QStringLiteral("com.events.controller.UserListEvent.updateList");

    explicit UserListEvent(QString type)
        : EventOf(std::move(type)) {}

    const QList<UserVOPtr>& userlist() const {
        if (!list_) {
            static const QList<UserVOPtr> none;
            return none;
        }
        if (!list_->built) {
            list_->built = list_->build ? list_->build() : QList<UserVOPtr>();
            list_->build = nullptr;
        }
        return *list_->built;
    }
    void setUserlist(QList<UserVOPtr> list) {
        list_ = std::make_shared<Lazy>();
        list_->built = std::move(list);
    }
    void setUserlist(std::function<QList<UserVOPtr>()> build) {
        list_ = std::make_shared<Lazy>();
        list_->build = std::move(build);
    }

    int roomId = 0;
    int allNum = 0;

private:
    struct Lazy {
        std::function<QList<UserVOPtr>()> build;
        std::optional<QList<UserVOPtr>> built;
    };
    std::shared_ptr<Lazy> list_;
};

} // namespace vexa::lib
