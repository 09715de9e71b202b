#pragma once

#include "app/view/IMarqueeView.h"
#include "app/view/MarqueeSp.h"
#include "framework/View.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// The notice strip of the room screen, 30 px high: the bell beside the ticker, whose band clips
// the three moving entries and the head count.
class MarqueeView : public fw::View, public IMarqueeView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the room screen, drawn by its look")
    // Each entry as {x, width, text}; x from the band's left edge.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY tickerChanged)
    Q_PROPERTY(QString labelText READ labelText NOTIFY tickerChanged)
    // The head count's top, from the strip's top (0 in the band, 40 below it).
    Q_PROPERTY(qreal labelTop READ labelTop NOTIFY tickerChanged)
    Q_PROPERTY(int labelWidth READ labelWidth CONSTANT)
    Q_PROPERTY(int textSize READ textSize CONSTANT)
    Q_PROPERTY(qreal tickerLeft READ tickerLeft CONSTANT)
    Q_PROPERTY(bool bellCreated READ bellCreated NOTIFY bellChanged)
    Q_PROPERTY(int rings READ rings NOTIFY bellChanged)
public:
    // The bell holder's width left of the ticker host.
    static constexpr qreal BELL_WIDTH = 34;

    explicit MarqueeView(QQuickItem* parent = nullptr);

    void setTimers(platform::ITimerService* timers) override { ticker_.setTimers(timers); }
    void setData(const lib::MessageVO& vo) override { ticker_.setData(vo); }
    void updataUserNum(int count) override { ticker_.updataUserNum(count); }
    void createBell() override;
    void playBell() override;

    MarqueeSp& ticker() { return ticker_; }
    QVariantList entries() const;
    QString labelText() const { return ticker_.labelText(); }
    qreal labelTop() const { return ticker_.labelY() + ticker_.height() / 2; }
    int labelWidth() const { return MarqueeSp::LABEL_WIDTH; }
    int textSize() const { return MarqueeSp::TEXT_SIZE; }
    qreal tickerLeft() const { return BELL_WIDTH; }
    bool bellCreated() const { return bell_; }
    int rings() const { return rings_; }

signals:
    void tickerChanged();
    void bellChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    MarqueeSp ticker_;
    bool bell_ = false;
    int rings_ = 0;
};

} // namespace vexa::app
