#pragma once

#include "framework/Event.h"
#include "lib/model/vo/AlertVO.h"

#include <QVariant>

namespace vexa::lib {

class AlertEvent final : public fw::EventOf<AlertEvent> {
public:
    static inline const QString OPEN = QStringLiteral("event.AlertEvent.Open");
    static inline const QString CLOSE = QStringLiteral("view.event.AlertEvent.remove");
    static inline const QString EXTEND_ALERT = QStringLiteral("com.events.view.alert.AlertEvent.extendAlert");

    explicit AlertEvent(QString type, AlertVOPtr vo = nullptr)
        : EventOf(std::move(type))
        , vo(std::move(vo)) {}

    // Shared with the copies: the display and the raiser see one record.
    AlertVOPtr vo;
    QVariant param;
};

} // namespace vexa::lib
