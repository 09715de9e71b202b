/*
 * Pure interface through which a mediator sizes a drawing layer and shows or hides it, passes it
 * PaintVO elements singly or as a list, takes a list back on clearing, and handles its file id and
 * page.
 */
#pragma once

#include "framework/ViewFace.h"
#include "lib/paint/PaintVO.h"

#include <QList>

namespace vexa::app {

// What the mediator may do to a drawing layer.
class IPaintView : public virtual fw::ViewFace {
public:
    virtual void setSize(double w, double h) = 0;
    virtual void editPaint(const lib::PaintVOPtr& element) = 0;
    virtual void paintPageChange(const QList<lib::PaintVOPtr>& elements) = 0;
    virtual QList<lib::PaintVOPtr> clearPaintSprite() = 0;
    virtual void setpaintPage(int fileId, int page) = 0;
    virtual int filePage() const = 0;
    virtual void setFilePage(int page) = 0;
    virtual int fileId() const = 0;
    virtual void setLayerVisible(bool visible) = 0;
};

} // namespace vexa::app
