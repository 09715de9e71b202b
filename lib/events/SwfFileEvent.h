#pragma once

#include "framework/Event.h"

#include <QList>
#include <QString>

namespace vexa::lib {

// What a paged container says of itself, and the request to put one at a page and step.
class SwfFileEvent final : public fw::Event {
public:
    static inline const QString REDY = QStringLiteral("swf.redy");
    static inline const QString SYNC = QStringLiteral("swf.sync");
    static inline const QString PAGE_CHANGE = QStringLiteral("swf.page.change");
    static inline const QString FRAME_CHANGE = QStringLiteral("swf.frame.change");
    static inline const QString THUMB_CHANGE = QStringLiteral("swf.frame.thumbChange");

    SwfFileEvent(QString type, int id)
        : Event(std::move(type))
        , id(id) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<SwfFileEvent>(*this); }

    int totalPageNum = 0;
    int id = 0;
    int page = 0;
    // For an animation: a frame number of the clip.
    int frame = 0;
    // Steps per page; empty for an animation.
    QList<int> totalFrames;
    bool isplay = false;
    // Made by the content itself, and reported to the server by the one who opened the file.
    bool toServer = false;
};

} // namespace vexa::lib
