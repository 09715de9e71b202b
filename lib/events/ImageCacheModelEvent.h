/*
 * Hands a user's picture to the listeners together with the user's id; the constructor demands
 * both, so neither can be forgotten, though the image may still be null.
 */
#pragma once

#include "framework/Event.h"

#include <QImage>

namespace vexa::lib {

class ImageCacheModelEvent final : public fw::EventOf<ImageCacheModelEvent> {
public:
    static inline const QString USER_PHOTO =
        QStringLiteral("com.events.model.ImageCacheModelEvent.userPhoto");

    ImageCacheModelEvent(QString type, int userId, QImage bitmap)
        : EventOf(std::move(type))
        , userId(userId)
        , bitmap(std::move(bitmap)) {}

    int userId = 0;
    QImage bitmap;
};

} // namespace vexa::lib
