/*
 * One class serves the paging, step, jump and playback requests, told apart by the type string.
 * The constructor takes the type and a file id; the record, page, step and flags are set on the
 * object afterwards, so a sender fills what its listeners read before raising it.
 */
#pragma once

#include "framework/Event.h"
#include "lib/model/vo/FileVO.h"

#include <QString>

namespace vexa::lib {

// A document navigation request of the player: page and step turns, a jump, back to the teacher.
class FilePlayerEvent final : public fw::EventOf<FilePlayerEvent> {
public:
    static inline const QString NEXT_PAGE = QStringLiteral("com.view.file.events.FilePlayerEvent.nextPage");
    static inline const QString PREV_PAGE = QStringLiteral("com.view.file.events.FilePlayerEvent.prevPage");
    static inline const QString NEXT_FRAME = QStringLiteral("com.view.file.events.FilePlayerEvent.NextFrame");
    static inline const QString UP_FRAME = QStringLiteral("com.view.file.events.FilePlayerEvent.UpFrame");
    static inline const QString CLICK_COMBOBOX =
        QStringLiteral("com.view.file.events.FilePlayerEvent.Click.Combobox");
    static inline const QString TEACHER_BTN_CLICK =
        QStringLiteral("com.view.file.events.FilePlayerEvent.teacherBtnClick");
    static inline const QString PLAY = QStringLiteral("com.view.file.events.FilePlayerEvent.play");
    static inline const QString PAUSE = QStringLiteral("com.view.file.events.FilePlayerEvent.pause");
    static inline const QString OPEN = QStringLiteral("com.view.file.events.FilePlayerEvent.open");
    static inline const QString CLOSE = QStringLiteral("com.view.file.events.FilePlayerEvent.close");
    static inline const QString MOVE = QStringLiteral("com.view.file.events.FilePlayerEvent.move");

    // The parameter hides the field of the same name, so in the initializer the outer name is the
    // member and the inner one the argument. An event built with PLAY and 7 has fileId 7, while
    // pageId and frameId are still 0.
    explicit FilePlayerEvent(QString type, int fileId = 0)
        : EventOf(std::move(type))
        , fileId(fileId) {}

    int fileId = 0;
    // The constructor doesn't set it, so a listener can't count on a record being there.
    FileVOPtr file;
    int pageId = 0;
    int frameId = 0;
    int fileHieght = 0;
    bool isNeedTo = false;
    bool showCloseBtn = false;
};

} // namespace vexa::lib
