#pragma once

#include "app/view/IMarqueeView.h"
#include "app/view/MarqueeEntries.h"
#include "app/view/MarqueeSp.h"
#include "framework/View.h"

#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// The notice strip of the room screen, 30 px high: the bell beside the ticker, whose band clips
// the three moving entries and the head count.
class MarqueeView : public fw::View, public IMarqueeView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the room screen, drawn by its look")
    Q_PROPERTY(vexa::app::MarqueeEntries* entries READ entries CONSTANT FINAL)
    // While true the lane slides left at speed px a frame, from -laneOffset on each new laneRun.
    Q_PROPERTY(bool running READ running NOTIFY runChanged FINAL)
    Q_PROPERTY(qreal laneOffset READ laneOffset NOTIFY runChanged FINAL)
    Q_PROPERTY(int laneRun READ laneRun NOTIFY runChanged FINAL)
    Q_PROPERTY(qreal pixelsPerSecond READ pixelsPerSecond CONSTANT FINAL)
    Q_PROPERTY(QString labelText READ labelText NOTIFY labelChanged FINAL)
    // The head count's top, from the strip's top (0 in the band, 40 below it); it slides there.
    Q_PROPERTY(qreal labelTop READ labelTop NOTIFY labelChanged FINAL)
    Q_PROPERTY(int labelWidth READ labelWidth CONSTANT FINAL)
    Q_PROPERTY(int textSize READ textSize CONSTANT FINAL)
    Q_PROPERTY(qreal tickerLeft READ tickerLeft CONSTANT FINAL)
    Q_PROPERTY(bool bellCreated READ bellCreated NOTIFY bellChanged FINAL)
    Q_PROPERTY(int rings READ rings NOTIFY bellChanged FINAL)
public:
    // The bell holder's width left of the ticker host.
    static constexpr qreal BELL_WIDTH = 34;

    explicit MarqueeView(QQuickItem* parent = nullptr);

    void setTimers(platform::ITimerService* timers) override { ticker_.setTimers(timers); }
    void setData(const lib::MessageVO& vo) override { ticker_.setData(vo); }
    void updataUserNum(int count) override { ticker_.updataUserNum(count); }
    void setCountText(const QString& text) override { ticker_.setCountText(text); }
    void createBell() override;
    void playBell() override;

    MarqueeSp& ticker() { return ticker_; }
    MarqueeEntries* entries() const { return entries_; }
    bool running() const { return ticker_.started(); }
    qreal laneOffset() const { return ticker_.laneOffset(); }
    int laneRun() const { return ticker_.laneRun(); }
    qreal pixelsPerSecond() const { return MarqueeSp::SPEED * MarqueeSp::FRAME_RATE; }
    QString labelText() const { return ticker_.labelText(); }
    qreal labelTop() const { return ticker_.labelY() + ticker_.height() / 2; }
    int labelWidth() const { return MarqueeSp::LABEL_WIDTH; }
    int textSize() const { return MarqueeSp::TEXT_SIZE; }
    qreal tickerLeft() const { return BELL_WIDTH; }
    bool bellCreated() const { return bell_; }
    int rings() const { return rings_; }

signals:
    void runChanged();
    void labelChanged();
    void bellChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void tickerChanged();

    MarqueeSp ticker_;
    MarqueeEntries* entries_;
    bool bell_ = false;
    int rings_ = 0;
    int shownRun_ = 0;
    bool shownRunning_ = false;
    QString shownLabel_;
    qreal shownLabelTop_ = 0;
};

} // namespace vexa::app
