#pragma once

#include "framework/Event.h"

#include <QVariant>

namespace vexa::app {

// The document panel's size notices: the content size, or the panel size, in the UI model is
// current. The sizes travel through the UI model; the fields are carried for whoever fills them.
class FileViewEvent final : public fw::EventOf<FileViewEvent> {
public:
    static inline const QString CONTENT_W_H_INIT =
        QStringLiteral("com.events.view.file.FileViewEvent.contentWHInit");
    static inline const QString UPDATE_W_H_INIT =
        QStringLiteral("com.events.view.file.FileViewEvent.updateWHInit");

    explicit FileViewEvent(QString type)
        : EventOf(std::move(type)) {}

    QVariant content;
    double contentW = 0;
    double contentH = 0;
    int fileId = 0;
};

} // namespace vexa::app
