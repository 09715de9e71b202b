#pragma once

#include "lib/paint/IPaintModel.h"

#include <QObject>

namespace vexa::lib {

// The one drawing store of the application, asked for by its class. Entries appear on first use.
// It tells a view which page changed; nothing in the drawing flows depends on the signals.
class PaintModel final : public QObject, public IPaintModel {
    Q_OBJECT
public:
    void setPaintIndex(int pageIndex) override;
    void setPaintStyle(const PaintStyleVO& style) override;
    void updateCommandList(const CommandStore& undoStore) override;
    void updateUndoCmd(const CommandVoPtr& command) override;
    void clearPaint(int fileId, int pageIndex, bool withElements = false) override;
    PaintListPtr getPaintById(int fileId, int pageIndex) override;
    void updatePaintList(const CommandVoPtr& command) override;
    void updateServicePaintList(const CommandVoPtr& command) override;
    CommandVoPtr redoUndoExect(const QString& kind, int fileId, int pageIndex) override;
    void updateList(const CommandVoPtr& command) override;
    void reset() override;

    int getUndoCount(int fileId, int pageIndex) const;
    int getRedoCount(int fileId, int pageIndex) const;
    void claerRedoList(const CommandVoPtr& command);
    // Leaving the class: stacks, pen and every element list go.
    void cleanPaintData();

    const PaintStyleVO& currentPaintStyle() const { return currentPaintStyle_; }
    const CommandStore& undoCommandList() const { return undoCommandList_; }
    const CommandStore& redoCommandList() const { return redoCommandList_; }

signals:
    // The element list of one page changed (applied, emptied).
    void pageChanged(int fileId, int pageIndex);
    // Every element list was dropped.
    void allCleared();

private:
    static CommandStack* stackOf(CommandStore& store, int fileId, int pageIndex);
    static int countOf(const CommandStore& store, int fileId, int pageIndex);

    std::map<int, std::map<int, PaintListPtr>> paintList_;
    CommandStore undoCommandList_;
    CommandStore redoCommandList_;
    PaintStyleVO currentPaintStyle_;
};

} // namespace vexa::lib
