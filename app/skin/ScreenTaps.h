#pragma once

#include <QPointF>
#include <QQuickItem>

namespace vexa::app {

// Lies under every screen and hears the taps that no control above took: buttons, lists, inputs
// and pop-ups accept their presses themselves, so only a tap on a passive part reaches here.
class ScreenTaps : public QQuickItem {
    Q_OBJECT
public:
    // A press that moves further than this is a swipe, not a tap.
    static constexpr qreal SLOP = 20;

    explicit ScreenTaps(QQuickItem* parent = nullptr);

signals:
    void tapped(QPointF at);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    QPointF pressedAt_;
};

} // namespace vexa::app
