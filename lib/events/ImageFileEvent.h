#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// An image container has shown its picture.
class ImageFileEvent final : public fw::Event {
public:
    static inline const QString REDY = QStringLiteral("com.talvor.file.events.ImageFileEvent.redy");

    ImageFileEvent(QString type, int id)
        : Event(std::move(type))
        , id(id) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<ImageFileEvent>(*this); }

    int totalPageNum = 0;
    int id = 0;
    int page = 0;
};

} // namespace vexa::lib
