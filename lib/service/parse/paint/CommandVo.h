#pragma once

#include "lib/paint/PaintVO.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <memory>

namespace vexa::lib {

// The whiteboard's drawing-command batch: one file, page and step with its element records (an
// entry may be empty; the senders skip those).
class CommandVo {
public:
    QString roomId; // as text; null until set
    int fileId = 0;
    int pageIndex = 0;
    QString actionType;
    int operation = 1; // sent as one byte, not interpreted here
    int frame = -1;
    QList<PaintVOPtr> paints;

    // A new batch with the source's fields and no elements.
    static std::shared_ptr<CommandVo> copy(const CommandVo& source) {
        auto batch = std::make_shared<CommandVo>();
        batch->actionType = source.actionType;
        batch->fileId = source.fileId;
        batch->frame = source.frame;
        batch->operation = source.operation;
        batch->pageIndex = source.pageIndex;
        batch->roomId = source.roomId;
        return batch;
    }
};

using CommandVoPtr = std::shared_ptr<CommandVo>;

} // namespace vexa::lib

Q_DECLARE_METATYPE(vexa::lib::CommandVoPtr)
