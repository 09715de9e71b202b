#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>
#include <optional>

namespace vexa::lib {

class Stream;

// The shared screen for the video area: the live stream and the size to show it at, or nothing to
// take the picture down.
class StreamEvent final : public fw::EventOf<StreamEvent> {
public:
    static inline const QString UPDATE_SCREEN_SHARE =
        QStringLiteral("com.talvor.events.stream.StreamEvent.UPDATE_SCREEN_SHARE");

    struct ScreenShare {
        std::shared_ptr<Stream> stream;
        int screenWidth = 0;
        int screenHeight = 0;
    };

    explicit StreamEvent(QString type, std::optional<ScreenShare> obj = std::nullopt)
        : EventOf(std::move(type))
        , obj(std::move(obj)) {}

    std::optional<ScreenShare> obj;
};

} // namespace vexa::lib
