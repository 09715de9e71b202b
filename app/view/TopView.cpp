#include "app/view/TopView.h"

namespace vexa::app {

TopView::TopView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/TopViewLook.qml"), parent) {}

void TopView::setStatusText(const QString& text) {
    if (text == statusText_) return;
    statusText_ = text;
    emit statusTextChanged();
}

} // namespace vexa::app
