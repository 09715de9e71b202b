#include "app/view/MarqueeView.h"

#include <QVariantMap>

namespace vexa::app {

MarqueeView::MarqueeView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/MarqueeViewLook.qml"), parent) {
    setObjectName(QStringLiteral("marqueeView"));
    ticker_.setOnChange([this] { emit tickerChanged(); });
    ticker_.setSize(0, 30);
    ticker_.initUI();
}

void MarqueeView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    View::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        ticker_.setSize(qMax<qreal>(0, newGeometry.width() - BELL_WIDTH), 30);
}

QVariantList MarqueeView::entries() const {
    QVariantList out;
    for (const MarqueeItem& item : ticker_.entries())
        out.append(QVariantMap{{QStringLiteral("x"), item.x},
                               {QStringLiteral("width"), item.width},
                               {QStringLiteral("text"), item.text()}});
    return out;
}

void MarqueeView::createBell() {
    if (bell_) return;
    bell_ = true;
    emit bellChanged();
}

void MarqueeView::playBell() {
    if (!bell_) return; // a notice before the asset library has loaded scrolls without the bell
    ++rings_;
    emit bellChanged();
}

} // namespace vexa::app
