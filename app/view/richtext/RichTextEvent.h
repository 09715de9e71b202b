#pragma once

#include "framework/Event.h"

#include <QString>
#include <QVariant>

namespace vexa::app {

// Raised on a rich text control and heard by its owner, never on the bus.
class RichTextEvent final : public fw::EventOf<RichTextEvent> {
public:
    static inline const QString RICH_TEXT_IMAGE_CLICK = QStringLiteral("richTextImageClick");
    static inline const QString RICH_TEXT_IMAGE_CLICK_FROM_OUTPUT =
        QStringLiteral("richTextImageClickFromOutput");
    static inline const QString RICH_TEXT_IMAGE_CHANGED = QStringLiteral("richTextImageChanged");

    explicit RichTextEvent(QString type, bool bubbles = false, bool cancelable = false)
        : EventOf(std::move(type))
        , bubbles(bubbles)
        , cancelable(cancelable) {}

    bool bubbles;
    bool cancelable;
    QVariantMap info; // the clicked icon's entry
};

} // namespace vexa::app
