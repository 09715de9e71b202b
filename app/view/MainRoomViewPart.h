#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// A place of the room screen's look: the part the room view made (a panel, the video area, the
// chat, the ticker, the menu, the countdown) is shown in it and fills it.
class MainRoomViewPart : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* part READ part WRITE setPart NOTIFY partChanged FINAL)
public:
    explicit MainRoomViewPart(QQuickItem* parent = nullptr);

    QQuickItem* part() const { return part_; }
    void setPart(QQuickItem* part);

signals:
    void partChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void fit();

    QPointer<QQuickItem> part_;
};

} // namespace vexa::app
