/*
 * Reports changes of the shared-file table, with the type string telling what changed. All types
 * share one set of fields, and the constructor fills none of them.
 */
#pragma once

#include "framework/Event.h"
#include "lib/model/vo/FileVO.h"

#include <QList>
#include <QString>

namespace vexa::lib {

// Changes of the shared-file table.
class FileModelEvent final : public fw::EventOf<FileModelEvent> {
public:
    static inline const QString UPDATE = QStringLiteral("com.talvor.file.events.FileModelEvent.update");
    static inline const QString UPDATE_STATUS =
        QStringLiteral("com.talvor.file.events.FileModelEvent.updateStatus");
    static inline const QString ADD_FILES = QStringLiteral("com.talvor.file.events.FileModelEvent.addFiles");
    // The text says removeFiles though the constant is singular; match on the constant.
    static inline const QString REMOVE_FILE =
        QStringLiteral("com.talvor.file.events.FileModelEvent.removeFiles");
    static inline const QString ADD_TEMP_FILE =
        QStringLiteral("com.talvor.file.events.FileModelEvent.addTempFile");
    static inline const QString REMOVE_TEMP_FILE =
        QStringLiteral("com.talvor.file.events.FileModelEvent.removeTempFile");
    static inline const QString FILE_OWNER_CHANGE =
        QStringLiteral("com.talvor.file.events.FileModelEvent.fileOwnerChange");

    explicit FileModelEvent(QString type)
        : EventOf(std::move(type)) {}

    // Not tied to file: setting one leaves the other alone, so an event may carry an id with a
    // null record.
    int fileId = 0;
    FileVOPtr file;
    // Empty unless the raiser fills it, even when file is set.
    QList<FileVOPtr> files;
    // Zero until set, so a listener cannot tell an unset count from a real zero.
    int totalPageNum = 0;
};

} // namespace vexa::lib
