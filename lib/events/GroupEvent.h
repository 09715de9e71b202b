#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Sets up the room the own participant is in after a regrouping. The other two types are declared
// and never raised.
class GroupEvent final : public fw::EventOf<GroupEvent> {
public:
    static inline const QString INIT_GROUP =
        QStringLiteral("com.events.controller.group.GroupEvent.initGroup");
    static inline const QString CREATE_GROUP =
        QStringLiteral("com.events.controller.group.GroupEvent.createGroup");
    static inline const QString DISSMISS_GROUP =
        QStringLiteral("com.events.controller.group.GroupEvent.dissmissGroup");

    explicit GroupEvent(QString type)
        : EventOf(std::move(type)) {}
};

} // namespace vexa::lib
