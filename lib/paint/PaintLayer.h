#pragma once

#include "lib/paint/DisplayNode.h"
#include "lib/paint/PaintVO.h"

#include <QImage>
#include <QList>
#include <QSet>
#include <functional>
#include <vector>

namespace vexa::lib {

// The drawing layer's content: the element display objects that the replay tools put on it, the file
// and page it belongs to and its display size. Its own surface is an invisible rectangle of the
// display size, so the whole layer is hit-testable.
class PaintLayer : public DisplayNode {
public:
    PaintLayer();

    void setSize(double w, double h);
    // Replays one element with the tool of its kind; kinds without a tool are skipped.
    void editPaint(const PaintVOPtr& element);
    void paintPageChange(const QList<PaintVOPtr>& elements);
    // Removes every child; gives the records of the removed element display objects, in order.
    QList<PaintVOPtr> clearPaintSprite();

    void setpaintPage(int fileId, int page) {
        fileId_ = fileId;
        filePage_ = page;
    }
    int fileId() const { return fileId_; }
    int filePage() const { return filePage_; }
    void setFilePage(int page) { filePage_ = page; }

    // Yields the pointer icon's picture (the panel's thumbtack).
    std::function<QImage()> getBtack;

    // What a view that keeps the layer's picture must draw anew since it last asked: everything (after
    // a clear, a resize, or a change to an element it has drawn already), or only the elements added on
    // top since, in their order. Pointers are not counted: a view draws them above the picture.
    struct Damage {
        bool whole = false;
        std::vector<DisplayNodePtr> added;
        bool pointers = false;
    };
    Damage takeDamage();
    void damageAll();
    static bool isPointer(const DisplayNode& child);
    // The pointers on the layer, bottom first, found without a walk of the display list.
    std::vector<DisplayNodePtr> pointers() const;

private:
    int fileId_ = 0;
    int filePage_ = 0;
    Damage damage_{true, {}, true};
    bool addedSinceDrawn(const DisplayNode* child);
    QSet<const DisplayNode*> addedSet_;
    bool addedIndexed_ = false;
    // Every child that a pointer record has reached, in the order of the last record each had; those
    // taken off or drawn over by another kind since are left out when asked.
    std::vector<DisplayNodePtr> pointers_;
};

} // namespace vexa::lib
