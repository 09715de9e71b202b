/*
 * Defines the event for changes in the UI model; the constructor takes only the type, and a sender
 * fills the other fields afterwards.
 */
#pragma once

#include "framework/Event.h"

#include <QVariant>
#include <limits>

namespace vexa::app {

class UIModelEvent final : public fw::EventOf<UIModelEvent> {
public:
    static inline const QString FILE_SCALE_CHANGED =
        QStringLiteral("com.events.model.UIModelEvent.fileScaleChanged");
    static inline const QString CABINET_VIEW_STATUS =
        QStringLiteral("com.events.model.UIModelEvent.cabinetViewStatus");

    explicit UIModelEvent(QString type)
        : EventOf(std::move(type)) {}

    int fileId = 0;
    // NaN marks a scale that was not set; it never equals itself, so test it with std::isnan() and
    // not with ==.
    double scale = std::numeric_limits<double>::quiet_NaN();
    QVariant value;
};

} // namespace vexa::app
