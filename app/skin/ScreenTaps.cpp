/*
 * Turns a left click or a touch into one tapped signal when press and release lie close together.
 * Both paths remember the press in pressedAt_ and compare it on release.
 */
#include "app/skin/ScreenTaps.h"

#include <QLineF>
#include <QMouseEvent>
#include <QTouchEvent>

namespace vexa::app {

ScreenTaps::ScreenTaps(QQuickItem* parent)
    : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void ScreenTaps::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->position();
    event->accept();
}

void ScreenTaps::mouseReleaseEvent(QMouseEvent* event) {
    // A distance of exactly SLOP still counts as a tap.
    if (QLineF(pressedAt_, event->position()).length() <= SLOP) emit tapped(event->position());
    event->accept();
}

void ScreenTaps::touchEvent(QTouchEvent* event) {
    if (event->points().isEmpty()) return;
    // Only the first point is followed; further fingers are ignored.
    const QEventPoint& point = event->points().first();
    if (point.state() == QEventPoint::Pressed) pressedAt_ = point.position();
    if (point.state() == QEventPoint::Released && QLineF(pressedAt_, point.position()).length() <= SLOP)
        emit tapped(point.position());
    event->accept();
}

} // namespace vexa::app
