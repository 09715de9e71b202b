#include "app/view/BtnAutio.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vexa::app {

BtnAutio::BtnAutio(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setObjectName(QStringLiteral("btnAutio"));
    setSize(QSizeF(bgDiameter, bgDiameter));
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
    drawLook(false);
}

void BtnAutio::setSelected(bool selected) {
    if (selected && animationsCreated_ == 0) ++animationsCreated_; // "SoundMc" from the assets, once
    const bool changed = selected != selected_;
    selected_ = selected;
    drawLook(selected);
    if (changed) emit selectedChanged();
}

void BtnAutio::drawLook(bool pressed) {
    pressedLook_ = pressed;
    update();
}

void BtnAutio::mousePressEvent(QMouseEvent* event) {
    drawLook(true);
    event->accept();
}

void BtnAutio::mouseReleaseEvent(QMouseEvent* event) {
    // Released elsewhere: the pressed look stays and nothing flips.
    if (!contains(event->position())) return;
    drawLook(false);
    setSelected(!selected_);
    emit clicked();
}

void BtnAutio::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    QColor bg = QColor::fromRgb(pressedLook_ ? bgDownColor : bgUpColor);
    bg.setAlphaF(pressedLook_ ? 1.0 : 0.4);
    painter->setBrush(bg);
    painter->drawEllipse(QRectF(0, 0, bgDiameter, bgDiameter));
    if (iconVisible()) {
        painter->setOpacity(pressedLook_ ? 1.0 : 0.4);
        paintIcon(painter);
        painter->setOpacity(1.0);
    }
    // The animation's holder (34 x 34, centred) stays empty: the assets carry no "SoundMc".
}

void BtnAutio::paintIcon(QPainter* painter) const {
    // A 22 x 36 microphone, centred: capsule with four slots each side of a middle strip, a U holder
    // with its stem, and the base.
    painter->save();
    painter->translate((bgDiameter - 22) / 2.0, (bgDiameter - 36) / 2.0);
    QPainterPath capsule;
    capsule.setFillRule(Qt::OddEvenFill);
    capsule.addRoundedRect(QRectF(4, 0, 14, 27.2), 7, 7);
    for (double y : {10.0, 12.0, 14.0, 16.0}) {
        capsule.addRect(QRectF(4, y, 6, 1));
        capsule.addRect(QRectF(12, y, 6, 1));
    }
    painter->fillPath(capsule, Qt::white);
    QPen holder(Qt::white, 2);
    painter->setPen(holder);
    painter->setBrush(Qt::NoBrush);
    QPainterPath u;
    u.moveTo(1, 19);
    u.cubicTo(1, 33, 21, 33, 21, 19);
    painter->drawPath(u);
    painter->setPen(Qt::NoPen);
    painter->fillRect(QRectF(10, 29, 2, 4), Qt::white);
    painter->fillRect(QRectF(2.9, 33, 16.4, 3), Qt::white);
    painter->restore();
}

} // namespace vexa::app
