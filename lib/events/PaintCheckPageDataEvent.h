#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Show a page, first asking for its stored drawing commands when the drawing model holds none.
class PaintCheckPageDataEvent final : public fw::EventOf<PaintCheckPageDataEvent> {
public:
    static inline const QString PAINT_CHECK_PAGE_DATA = QStringLiteral("paint_check_page_data");

    explicit PaintCheckPageDataEvent(QString type = PAINT_CHECK_PAGE_DATA, int fileId = 0, int pageId = 0)
        : EventOf(std::move(type))
        , fileId(fileId)
        , pageId(pageId) {}

    int fileId = 0;
    int pageId = 0;
};

} // namespace vexa::lib
