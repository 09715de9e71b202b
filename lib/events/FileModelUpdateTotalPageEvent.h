#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// A document's page count changed.
class FileModelUpdateTotalPageEvent final : public fw::Event {
public:
    static inline const QString UPDATE_TOTAL_PAGE_NUM =
        QStringLiteral("com.talvor.file.events.FileModelEvent.updateTotalPage");

    explicit FileModelUpdateTotalPageEvent(QString type)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<FileModelUpdateTotalPageEvent>(*this);
    }

    int fileId = 0;
    int totalPageNum = 0;
};

} // namespace vexa::lib
