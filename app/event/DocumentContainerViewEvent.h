#pragma once

#include "framework/Event.h"

namespace vexa::app {

// The document fit (scale and the content's own size), and the panel's own notice that it was laid
// out.
class DocumentContainerViewEvent final : public fw::EventOf<DocumentContainerViewEvent> {
public:
    static inline const QString DOCUMENT_RESIZE =
        QStringLiteral("event.DocumentContainerViewEvent.DOCUMENT_RESIZE");
    static inline const QString UPDATE_VIEW_SIZE =
        QStringLiteral("event.DocumentContainerViewEvent.updateViewSize");

    explicit DocumentContainerViewEvent(QString type, double scale = 1, double viewW = 0, double viewH = 0)
        : EventOf(std::move(type))
        , scale(scale)
        , view_W(viewW)
        , view_H(viewH) {}

    double scale = 1;
    double view_W = 0;
    double view_H = 0;
};

} // namespace vexa::app
