#pragma once

#include "lib/paint/PaintStyleVO.h"
#include "lib/paint/PaintVO.h"
#include "lib/service/parse/paint/CommandVo.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <map>
#include <memory>

namespace vexa::lib {

// One page's elements, oldest first. The list is shared: a layer that replays it holds the model's
// own list, and the records in it are those of the commands that brought them.
using PaintList = QList<PaintVOPtr>;
using PaintListPtr = std::shared_ptr<PaintList>;
// Command stacks by file id, then page index; the top is the back.
using CommandStack = QList<CommandVoPtr>;
using CommandStore = std::map<int, std::map<int, CommandStack>>;

// The drawing store: elements by file id and page index (never by step), and per page an undo and a
// redo stack of commands.
class IPaintModel {
public:
    virtual ~IPaintModel() = default;

    virtual void setPaintIndex(int pageIndex) = 0;
    virtual void setPaintStyle(const PaintStyleVO& style) = 0;
    virtual void updateCommandList(const CommandStore& undoStore) = 0;
    virtual void updateUndoCmd(const CommandVoPtr& command) = 0;
    // Empties the page's stacks; with withElements also its element list.
    virtual void clearPaint(int fileId, int pageIndex, bool withElements = false) = 0;
    // The page's own list, made empty on first use.
    virtual PaintListPtr getPaintById(int fileId, int pageIndex) = 0;
    // A command drawn here: applied, the redo stack emptied, the command pushed for undo.
    virtual void updatePaintList(const CommandVoPtr& command) = 0;
    // A command from the server: applied; the stacks stay.
    virtual void updateServicePaintList(const CommandVoPtr& command) = 0;
    // kind is PaintConst::UNDO or PaintConst::REDO; gives the command moved and applied, or null.
    virtual CommandVoPtr redoUndoExect(const QString& kind, int fileId, int pageIndex) = 0;
    virtual void updateList(const CommandVoPtr& command) = 0;
    // Empties both stacks everywhere and takes a default pen; the elements stay.
    virtual void reset() = 0;
};

} // namespace vexa::lib

Q_DECLARE_METATYPE(vexa::lib::PaintListPtr)
