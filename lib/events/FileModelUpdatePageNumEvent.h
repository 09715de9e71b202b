#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

class DocumentVO;

// A document's page to show; bound by its string together with this class.
class FileModelUpdatePageNumEvent final : public fw::EventOf<FileModelUpdatePageNumEvent> {
public:
    static inline const QString UPDATE_PAGE_NUM =
        QStringLiteral("com.talvor.file.events.FileModelEvent.UPDATE_PAGE");

    explicit FileModelUpdatePageNumEvent(QString type)
        : EventOf(std::move(type)) {}

    int fileId = 0;
    int currentPage = 0;
    std::shared_ptr<DocumentVO> fileVo;
};

} // namespace vexa::lib
