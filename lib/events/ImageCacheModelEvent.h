#pragma once

#include "framework/Event.h"

#include <QImage>

namespace vexa::lib {

class ImageCacheModelEvent final : public fw::Event {
public:
    static inline const QString USER_PHOTO =
        QStringLiteral("com.events.model.ImageCacheModelEvent.userPhoto");

    ImageCacheModelEvent(QString type, int userId, QImage bitmap)
        : Event(std::move(type))
        , userId(userId)
        , bitmap(std::move(bitmap)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<ImageCacheModelEvent>(*this);
    }

    int userId = 0;
    QImage bitmap;
};

} // namespace vexa::lib
