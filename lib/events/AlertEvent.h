#pragma once

#include "framework/Event.h"
#include "lib/model/vo/AlertVO.h"

#include <QVariant>

namespace vexa::lib {

class AlertEvent final : public fw::Event {
public:
    static inline const QString OPEN = QStringLiteral("event.AlertEvent.Open");
    static inline const QString CLOSE = QStringLiteral("view.event.AlertEvent.remove");
    static inline const QString EXTEND_ALERT = QStringLiteral("com.events.view.alert.AlertEvent.extendAlert");

    explicit AlertEvent(QString type, AlertVOPtr vo = nullptr)
        : Event(std::move(type))
        , vo(std::move(vo)) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<AlertEvent>(*this); }

    // Shared with the copies: the display and the raiser see one record.
    AlertVOPtr vo;
    QVariant param;
};

} // namespace vexa::lib
