/*
 * Holds one element's drawing on an inner shape and keeps the highlight on the sprite's own
 * surface, so clear() wipes the highlight and leaves the drawing. rect_ links the steps:
 * setRectangle measures the drawing, drawBg paints the highlight around it and showDeleteBtn
 * places the button by it. Deleting raises a notice and takes the sprite off its parent; the
 * stored record is not changed here.
 */
#include "lib/paint/PaintSprite.h"
#include "lib/events/PaintEvent.h"
#include "lib/paint/PaintPicture.h"

#include <cmath>

namespace vexa::lib {

PaintSprite::PaintSprite()
    : shape_(std::make_shared<DisplayNode>())
    , deleteBtn_(std::make_shared<DisplayNode>()) {
    addChild(shape_);
}

QString PaintSprite::nameOf(double paintId) {
    if (!std::isfinite(paintId)) return QStringLiteral("NaN");
    // The cast keeps long ids in plain digits: 1234567 would come out of a double as 1.23457e+06.
    return QString::number(qint64(paintId));
}

void PaintSprite::setPaint(const PaintVOPtr& record) {
    paint_ = record;
    if (record) setName(nameOf(record->paintId));
}

PaintGraphics& PaintSprite::graphics() {
    return shape_->graphics();
}

void PaintSprite::setRectangle() {
    QRectF r = shape_->bounds();
    for (int i = 0; i < numChildren(); ++i) {
        const DisplayNodePtr child = childAt(i);
        // The button is left out, since it is placed by this very rectangle.
        if (child == shape_ || child == deleteBtn_) continue;
        QRectF b = child->bounds().translated(child->x, child->y);
        r = r.isNull() ? b : r.united(b);
    }
    rect_ = r;
}

void PaintSprite::clear() {
    ownGraphics().clear();
}

void PaintSprite::drawBg() {
    clear();
    setRectangle();
    QRectF r = rect_;
    // A small drawing gets a larger highlight about the same centre: 20 wide from 100 to 120
    // becomes 80 to 140, and 70 to 150 with the margin. rect_ itself keeps the measured size.
    if (r.width() < minWidth) {
        const double cx = r.center().x();
        r.setLeft(cx - minWidth / 2);
        r.setWidth(minWidth);
    }
    if (r.height() < minHight) {
        const double cy = r.center().y();
        r.setTop(cy - minHight / 2);
        r.setHeight(minHight);
    }
    ownGraphics().beginFill(0x00FF00, 0.2);
    ownGraphics().drawRect(r.x() - 10, r.y() - 10, r.width() + 20, r.height() + 20);
    ownGraphics().endFill();
}

void PaintSprite::freshBg() {
    clear();
    showDeleteBtn();
    drawBg();
}

void PaintSprite::setDeleteBtn(const QImage& icon) {
    deleteIcon_ = icon;
    while (deleteBtn_->numChildren() > 0)
        deleteBtn_->removeChildAt(0);
    deleteBtn_->addChild(std::make_shared<PaintPicture>(icon));
    btnWidth_ = icon.width();
    btnHeight_ = icon.height();
    freshBg();
    // Called again because freshBg placed the button before drawBg measured the drawing.
    showDeleteBtn();
}

void PaintSprite::showDeleteBtn() {
    if (rect_.isNull()) return;
    deleteBtn_->x = rect_.right() - btnWidth_;
    deleteBtn_->y = rect_.top();
    addChild(deleteBtn_);
    if (parent()) {
        // The icon keeps its size on screen whatever the layer's scale.
        if (auto picture = std::dynamic_pointer_cast<PaintPicture>(
                deleteBtn_->numChildren() ? deleteBtn_->childAt(0) : nullptr))
            picture->setDrawSize(QSizeF(btnWidth_ / layerScaleX, btnHeight_ / layerScaleY));
    }
}

void PaintSprite::removeDeleteBtn() {
    removeChild(deleteBtn_);
}

void PaintSprite::deletePaintVO() {
    if (paint_) {
        // The copy becomes the delete record, so the record held here keeps its own cmdType.
        auto copy = std::make_shared<PaintVO>(paint_->clone());
        copy->cmdType = 2;
        events_.dispatchEvent(PaintEvent(PaintEvent::DELETE_PAINT_VO, QVariant::fromValue(copy)));
    }
    destroy();
}

void PaintSprite::paintVOselect(const DisplayNode* target) {
    if (target == this) {
        selected_ = true;
        showDeleteBtn();
    } else {
        selected_ = false;
        removeDeleteBtn();
        clear();
    }
}

void PaintSprite::unselect() {
    if (!selected_) clear();
}

void PaintSprite::destroy() {
    DisplayNodePtr self; // the parent may hold the last reference
    if (DisplayNode* p = parent()) self = p->removeChildAt(p->getChildIndex(this));
    removeDeleteBtn();
}

} // namespace vexa::lib
