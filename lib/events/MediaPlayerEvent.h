/*
 * One class carries the display's notices, from opening and closing to loading signs, seeking and
 * volume, told apart by the type string. The constructor takes the type and a file id; the sender
 * sets the other fields on the object before raising it, and those it leaves alone keep their
 * defaults.
 */
#pragma once

#include "framework/Event.h"
#include "lib/model/vo/FileVO.h"

#include <QString>

namespace vexa::lib {

// Notices to the shared media player's display.
class MediaPlayerEvent final : public fw::EventOf<MediaPlayerEvent> {
public:
    static inline const QString OPEN = QStringLiteral("com.view.file.events.MediaPlayerEvent.open");
    static inline const QString CLOSE = QStringLiteral("com.view.file.events.MediaPlayerEvent.close");
    static inline const QString SHOW_END = QStringLiteral("com.view.file.events.MediaPlayerEvent.showEnd");
    static inline const QString REMOVE_END =
        QStringLiteral("com.view.file.events.MediaPlayerEvent.removeEnd");
    static inline const QString UPDATE_BTN_STATUS =
        QStringLiteral("com.view.file.events.MediaPlayerEvent.updateBtnStatus");
    // Showing and removing the loading sign are two types, not one type with a flag, so a listener
    // must be bound to both.
    static inline const QString REMOVE_LOADING =
        QStringLiteral("com.view.file.events.MediaPlayerEvent.removeLoading");
    static inline const QString SHOW_LOADING =
        QStringLiteral("com.view.file.events.MediaPlayerEvent.showLoading");
    static inline const QString PLAY = QStringLiteral("com.view.file.events.MediaPlayerEvent.play");
    static inline const QString PAUSE = QStringLiteral("com.view.file.events.MediaPlayerEvent.pause");
    static inline const QString SEEK = QStringLiteral("com.view.file.events.MediaPlayerEvent.seek");
    static inline const QString VOLUME = QStringLiteral("com.view.file.events.MediaPlayerEvent.volume");
    static inline const QString REFRESH = QStringLiteral("com.view.file.events.MediaPlayerEvent.refresh");
    static inline const QString UPDATE_VOLUME =
        QStringLiteral("com.view.file.events.MediaPlayerEvent.updateVolume");
    static inline const QString UPDATE_MAX_MIN =
        QStringLiteral("com.view.file.events.MediaPlayerEvent.updateMaxMin");
    static inline const QString REPALYER = QStringLiteral("com.view.file.events.MediaPlayerEvent.rePlayer");

    explicit MediaPlayerEvent(QString type, int fileId = 0)
        : EventOf(std::move(type))
        , fileId(fileId) {}

    int fileId = 0;
    FileVOPtr file;
    // 0 is both the default and a real position, so a listener can't tell a forgotten value from a
    // seek to the start.
    double seektime = 0;
    double volume = 0;
    bool showSyncBtn = false;
    // With both limits unset the range is 0 to 0, so a listener that scales by maxTime - minTime
    // has to handle a zero width.
    double maxTime = 0;
    double minTime = 0;
    bool enabledReplayBtn = false;
};

} // namespace vexa::lib
