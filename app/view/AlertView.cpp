#include "app/view/AlertView.h"

#include "app/event/AlertViewEvent.h"

namespace vexa::app {

AlertView::AlertView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/AlertViewLook.qml"), parent) {}

void AlertView::show(const QString& title, const QString& text, const QStringList& buttons) {
    title_ = title;
    text_ = text;
    buttons_ = buttons;
    shown_ = true;
    emit changed();
}

void AlertView::close() {
    if (!shown_) return;
    shown_ = false;
    emit changed();
}

void AlertView::tapButton(int index) {
    if (!shown_) return;
    viewEvents().dispatchEvent(AlertViewEvent(AlertViewEvent::BUTTON_TAP, index));
}

} // namespace vexa::app
