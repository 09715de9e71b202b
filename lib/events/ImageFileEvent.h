#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// An image container has shown its picture.
class ImageFileEvent final : public fw::EventOf<ImageFileEvent> {
public:
    static inline const QString REDY = QStringLiteral("com.talvor.file.events.ImageFileEvent.redy");

    ImageFileEvent(QString type, int id)
        : EventOf(std::move(type))
        , id(id) {}

    int totalPageNum = 0;
    int id = 0;
    int page = 0;
};

} // namespace vexa::lib
