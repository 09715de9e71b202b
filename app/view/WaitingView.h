#pragma once

#include "app/view/IWaitingView.h"
#include "framework/View.h"

#include <QColor>

#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// The waiting veil: white at 0.6 opacity, touches pass through, a ring of 15 dots turning 12 degrees
// a display frame while started.
class WaitingView : public fw::View, public IWaitingView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its command, drawn by its look")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged FINAL)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged FINAL)
    Q_PROPERTY(QString ringColor READ ringColorName CONSTANT FINAL)
    Q_PROPERTY(QString labelText READ labelText NOTIFY labelChanged FINAL)
    Q_PROPERTY(QString labelColor READ labelColorName NOTIFY labelChanged FINAL)
    Q_PROPERTY(int ringR READ ringR CONSTANT FINAL)
    Q_PROPERTY(int dotR READ dotR CONSTANT FINAL)
    Q_PROPERTY(int dotNum READ dotNum CONSTANT FINAL)
    Q_PROPERTY(int speed READ speed CONSTANT FINAL)
public:
    static constexpr int RING_R = 30;
    static constexpr int DOT_R = 4;
    static constexpr int DOT_NUM = 15;
    static constexpr int SPEED = 12;

    explicit WaitingView(uint ringColor = 0x888888, QQuickItem* parent = nullptr);
    void show() override;
    void hide() override;
    void start() override;
    void stop() override;
    void showLabel(const QString& text, uint colour = 0x888888);
    // Stops and leaves its parent.
    void destroy();

    bool shown() const { return isVisible(); }
    bool running() const { return running_; }
    // The ring is drawn once with the colour it was made with; a later value is kept, not drawn.
    uint ringColor() const { return drawnColor_; }
    uint keptRingColor() const { return ringColor_; }
    void setRingColor(uint colour) { ringColor_ = colour; }
    QString labelText() const { return labelText_; }
    uint labelColor() const { return labelColor_; }
    // The colours as the look names them ("#rrggbb").
    QString ringColorName() const { return QColor::fromRgb(drawnColor_).name(); }
    QString labelColorName() const { return QColor::fromRgb(labelColor_).name(); }
    int ringR() const { return RING_R; }
    int dotR() const { return DOT_R; }
    int dotNum() const { return DOT_NUM; }
    int speed() const { return SPEED; }

signals:
    void shownChanged();
    void runningChanged();
    void labelChanged();

private:
    bool running_ = false;
    uint ringColor_;
    const uint drawnColor_;
    QString labelText_;
    uint labelColor_ = 0x888888;
};

} // namespace vexa::app
