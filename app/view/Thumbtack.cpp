/*
 * Paints the pin once, on the first call, and hands out that same image afterwards.
 */
#include "app/view/Thumbtack.h"

#include <QPainter>
#include <QPainterPath>

namespace vexa::app {

QImage Thumbtack::picture() {
    static const QImage pin = [] {
        QImage image(20, 50, QImage::Format_ARGB32_Premultiplied);
        // A new QImage's pixels are uninitialised, so they are cleared first.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 2, Qt::SolidLine, Qt::RoundCap));
        // The round cap of the 2 wide pen adds 1, so the needle ends at y = 50.
        p.drawLine(QPointF(10, 18), QPointF(10, 49));
        p.setPen(QPen(QColor(0x99, 0x10, 0x10), 1));
        p.setBrush(QColor(0xE0, 0x28, 0x28));
        p.drawEllipse(QRectF(1, 1, 18, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(QRectF(5, 4, 6, 5));
        return image;
    }();
    return pin;
}

} // namespace vexa::app
