/*
 * Shows one borrowed item as a child that fills this one: setPart() swaps it, and a swap or a
 * change of size goes through fit(). part_ is a QPointer, so a part deleted elsewhere simply reads
 * as null.
 */
#include "app/view/MainRoomViewPart.h"

namespace vexa::app {

MainRoomViewPart::MainRoomViewPart(QQuickItem* parent)
    : QQuickItem(parent) {}

void MainRoomViewPart::setPart(QQuickItem* part) {
    if (part == part_) return;
    // A part that another item has adopted meanwhile is left with its new parent; fit() makes the
    // same check before it resizes.
    if (part_ && part_->parentItem() == this) part_->setParentItem(nullptr);
    part_ = part;
    if (part_) {
        part_->setParentItem(this);
        fit();
    }
    emit partChanged();
}

void MainRoomViewPart::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) fit();
}

void MainRoomViewPart::fit() {
    if (!part_ || part_->parentItem() != this) return;
    part_->setPosition({0, 0});
    part_->setSize(size());
}

} // namespace vexa::app
