/*
 * Carries a document's id and its new page count; the constructor takes just the type, so the
 * sender fills both fields before raising it, or they stay 0.
 */
#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// A document's page count changed.
class FileModelUpdateTotalPageEvent final : public fw::EventOf<FileModelUpdateTotalPageEvent> {
public:
    static inline const QString UPDATE_TOTAL_PAGE_NUM =
        QStringLiteral("com.talvor.file.events.FileModelEvent.updateTotalPage");

    explicit FileModelUpdateTotalPageEvent(QString type)
        : EventOf(std::move(type)) {}

    int fileId = 0;
    int totalPageNum = 0;
};

} // namespace vexa::lib
