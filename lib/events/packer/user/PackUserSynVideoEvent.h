#pragma once

#include "framework/Event.h"
#include "lib/model/vo/UserVO.h"

#include <QString>

namespace vexa::lib {

// A participant's video state as the server announces it (user command 10).
class PackUserSynVideoEvent final : public fw::Event {
public:
    static inline const QString PACK_USER_SYN_VIDEO =
        QStringLiteral("PackUserSysVideoEvent.PACK_USER_SYN_VIDEO");

    PackUserSynVideoEvent(QString type, UserVOPtr user)
        : Event(std::move(type))
        , user(std::move(user)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackUserSynVideoEvent>(*this);
    }

    UserVOPtr user;
};

} // namespace vexa::lib
