/*
 * Keeps the elements of each page and, beside them, the undo and redo stacks, all keyed by file
 * and then page. A command reaches the lists through updateList: updatePaintList also records it
 * for undo, updateServicePaintList does not, and redoUndoExect moves it between the stacks with
 * its records reversed. Commands and records are shared pointers, so the reversal is seen by
 * everyone holding them. Lists are made on first request, while the stack lookups add nothing.
 */
#include "lib/paint/PaintModel.h"
#include "lib/paint/PaintConst.h"

namespace vexa::lib {

void PaintModel::setPaintIndex(int) {}

void PaintModel::setPaintStyle(const PaintStyleVO& style) {
    currentPaintStyle_ = style;
}

void PaintModel::updateCommandList(const CommandStore& undoStore) {
    undoCommandList_ = undoStore;
}

void PaintModel::updateUndoCmd(const CommandVoPtr& command) {
    if (!command) return;
    undoCommandList_[command->fileId][command->pageIndex].append(command);
}

void PaintModel::clearPaint(int fileId, int pageIndex, bool withElements) {
    if (CommandStack* undo = stackOf(undoCommandList_, fileId, pageIndex)) undo->clear();
    if (CommandStack* redo = stackOf(redoCommandList_, fileId, pageIndex)) redo->clear();
    if (!withElements) return;
    const auto file = paintList_.find(fileId);
    if (file == paintList_.end()) return;
    const auto page = file->second.find(pageIndex);
    if (page == file->second.end()) return;
    page->second->clear(); // the same list object: a layer holding it sees it empty
    emit pageChanged(fileId, pageIndex);
}

// A caller may keep the returned pointer: the page has one list object, changed in place, until
// cleanPaintData drops it.
PaintListPtr PaintModel::getPaintById(int fileId, int pageIndex) {
    PaintListPtr& list = paintList_[fileId][pageIndex];
    if (!list) list = std::make_shared<PaintList>();
    return list;
}

// A new command empties the page's redo stack, because the commands there were undone from a state
// that no longer holds. updateList emits pageChanged first, so a directly connected slot still
// reads the old counts.
void PaintModel::updatePaintList(const CommandVoPtr& command) {
    if (!command) return;
    updateList(command);
    redoCommandList_[command->fileId][command->pageIndex].clear();
    updateUndoCmd(command);
}

void PaintModel::updateServicePaintList(const CommandVoPtr& command) {
    updateList(command);
}

CommandVoPtr PaintModel::redoUndoExect(const QString& kind, int fileId, int pageIndex) {
    CommandStore* from = nullptr;
    CommandStore* to = nullptr;
    if (kind == PaintConst::REDO) {
        from = &redoCommandList_;
        to = &undoCommandList_;
    } else if (kind == PaintConst::UNDO) {
        from = &undoCommandList_;
        to = &redoCommandList_;
    } else {
        return nullptr;
    }
    CommandStack* stack = stackOf(*from, fileId, pageIndex);
    if (!stack || stack->isEmpty()) return nullptr;
    CommandVoPtr command = stack->takeLast();
    (*to)[fileId][pageIndex].append(command);
    // Reversed in place after the move: an undone add lies on the redo stack as a delete, and its
    // redo turns it back into an add (1 to 2, then 2 to 1).
    for (const PaintVOPtr& record : command->paints)
        if (record) record->setStatus();
    updateList(command);
    return command;
}

void PaintModel::updateList(const CommandVoPtr& command) {
    if (!command) return;
    PaintList& list = *getPaintById(command->fileId, command->pageIndex);
    for (const PaintVOPtr& record : command->paints) {
        if (!record) continue;
        // An unset id is NaN and equals nothing, so a record without an id can be added but not
        // found again for a delete or an edit.
        const double id = record->paintId;
        if (record->cmdType == PaintConst::ADD) {
            // A second add of an id stays beside the first; a replay draws both onto one object.
            list.append(record);
        } else if (record->cmdType == PaintConst::DELETE) {
            list.removeIf([id](const PaintVOPtr& e) { return e && e->paintId == id; });
        } else {
            // Replaced at its own place, so the drawing order stays; an unknown id changes
            // nothing.
            for (PaintVOPtr& e : list)
                if (e && e->paintId == id) e = record;
        }
    }
    emit pageChanged(command->fileId, command->pageIndex);
}

void PaintModel::reset() {
    undoCommandList_.clear();
    redoCommandList_.clear();
    currentPaintStyle_ = PaintStyleVO();
}

int PaintModel::getUndoCount(int fileId, int pageIndex) const {
    return countOf(undoCommandList_, fileId, pageIndex);
}

int PaintModel::getRedoCount(int fileId, int pageIndex) const {
    return countOf(redoCommandList_, fileId, pageIndex);
}

void PaintModel::claerRedoList(const CommandVoPtr& command) {
    if (!command) return;
    auto& file = redoCommandList_[command->fileId];
    const auto page = file.find(command->pageIndex);
    if (page != file.end()) page->second.clear();
}

void PaintModel::cleanPaintData() {
    reset();
    // The lists are let go, not emptied as in clearPaint, so a holder of one keeps its old
    // elements.
    paintList_.clear();
    emit allCleared();
}

CommandStack* PaintModel::stackOf(CommandStore& store, int fileId, int pageIndex) {
    const auto file = store.find(fileId);
    if (file == store.end()) return nullptr;
    const auto page = file->second.find(pageIndex);
    return page == file->second.end() ? nullptr : &page->second;
}

int PaintModel::countOf(const CommandStore& store, int fileId, int pageIndex) {
    const auto file = store.find(fileId);
    if (file == store.end()) return 0;
    const auto page = file->second.find(pageIndex);
    return page == file->second.end() ? 0 : int(page->second.size());
}

} // namespace vexa::lib
