#pragma once

#include "framework/Event.h"

#include <QList>
#include <QString>

namespace vexa::lib {

// A paged content's notice or request: ready, put at a page and step, reached another page or step.
class SwfFileEvent final : public fw::EventOf<SwfFileEvent> {
public:
    static inline const QString REDY = QStringLiteral("swf.redy");
    static inline const QString SYNC = QStringLiteral("swf.sync");
    static inline const QString PAGE_CHANGE = QStringLiteral("swf.page.change");
    static inline const QString FRAME_CHANGE = QStringLiteral("swf.frame.change");
    static inline const QString THUMB_CHANGE = QStringLiteral("swf.frame.thumbChange");

    SwfFileEvent(QString type, int id)
        : EventOf(std::move(type))
        , id(id) {}

    int totalPageNum = 0;
    int id = 0;
    int page = 0;
    int frame = 0;
    QList<int> totalFrames;
    bool isplay = false;
    bool toServer = false;
};

} // namespace vexa::lib
