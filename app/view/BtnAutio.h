#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// The round microphone toggle of the menu bar, 50 x 50, drawn by itself: a circle (blue pressed,
// black at 0.4 resting) with a white microphone, or, while selected, the sound animation's holder in
// place of the icon. A release over the button flips `selected` before the click is reported.
class BtnAutio : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged FINAL)
public:
    static constexpr int bgDiameter = 50;
    static constexpr QRgb bgDownColor = 0x1CB0E7;
    static constexpr QRgb bgUpColor = 0x000000;

    explicit BtnAutio(QQuickItem* parent = nullptr);

    bool selected() const { return selected_; }
    void setSelected(bool selected);

    bool pressedLook() const { return pressedLook_; }
    bool iconVisible() const { return !selected_; }
    bool animationVisible() const { return selected_; }
    // The animation is created the first time the button is selected (none when the assets lack it).
    int animationsCreated() const { return animationsCreated_; }

    void paint(QPainter* painter) override;

signals:
    void selectedChanged();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawLook(bool pressed);
    void paintIcon(QPainter* painter) const;

    bool selected_ = false;
    bool pressedLook_ = false;
    int animationsCreated_ = 0;
};

} // namespace vexa::app
