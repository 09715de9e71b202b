/*
 * Pairs one of three type strings with a free-form value, so the raiser and the listener must
 * agree on what the variant holds for each type.
 */
#pragma once

#include "framework/Event.h"

#include <QString>
#include <QVariant>

namespace vexa::lib {

// The waiting overlay: the request to show it and its own notices.
class WaitingViewEvent final : public fw::EventOf<WaitingViewEvent> {
public:
    static inline const QString SHOW_WAITING = QStringLiteral("com.event.view.WaitingViewEvent.SHOW_WAITING");
    static inline const QString TELL_OTHER_SHOW =
        QStringLiteral("com.event.view.WaitingViewEvent.TELL_OTHER_SHOW");
    static inline const QString TELL_OTHER_CLOSE =
        QStringLiteral("com.event.view.WaitingViewEvent.TELL_OTHER_CLOSE");

    explicit WaitingViewEvent(QString type, QVariant value = {})
        : EventOf(std::move(type))
        , value(std::move(value)) {}

    // An invalid QVariant when the constructor's second argument is left out.
    QVariant value;
};

} // namespace vexa::lib
