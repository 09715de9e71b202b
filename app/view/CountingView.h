#pragma once

#include "app/view/ICountingView.h"
#include "framework/View.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// The countdown over the content area: a bomb with the remaining time drawn on it. The seconds turn
// red when their field is 10 or less; the bomb animates once the whole countdown is at 10 s or less
// and stands still when a value repeats. Hours show only when there are any ("1:02:05").
class CountingView : public fw::View, public ICountingView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the room screen, drawn by its look")
    Q_PROPERTY(QString hoursText READ hoursText NOTIFY timeChanged FINAL)
    Q_PROPERTY(QString minutesText READ minutesText NOTIFY timeChanged FINAL)
    Q_PROPERTY(QString secondsText READ secondsText NOTIFY timeChanged FINAL)
    Q_PROPERTY(bool secondsRed READ secondsRed NOTIFY timeChanged FINAL)
    Q_PROPERTY(QString text READ text NOTIFY timeChanged FINAL)
    Q_PROPERTY(bool bombPlaying READ bombPlaying NOTIFY bombChanged FINAL)
    Q_PROPERTY(int bombRestarts READ bombRestarts NOTIFY bombChanged FINAL)
public:
    explicit CountingView(QQuickItem* parent = nullptr);

    void upDataCountIng(int seconds) override;
    void closeCountIngView() override;
    void putOnScreen() override;

    // Empty under an hour.
    QString hoursText() const { return hours_ > 0 ? QString::number(hours_) : QString(); }
    QString minutesText() const { return twoDigits(minutes_); }
    QString secondsText() const { return twoDigits(seconds_); }
    bool secondsRed() const { return seconds_ <= 10; }
    // The whole display as it reads: "02:05", "1:02:05".
    QString text() const;
    bool bombPlaying() const { return playing_; }
    // Counts the returns to the first picture, so the look can rewind its animation.
    int bombRestarts() const { return restarts_; }
    int lastValue() const { return last_; }

signals:
    void timeChanged();
    void bombChanged();

private:
    static QString twoDigits(int value);
    void setPlaying(bool playing);

    int last_ = 0;
    int hours_ = 0;
    int minutes_ = 0;
    int seconds_ = 0;
    bool playing_ = false;
    int restarts_ = 0;
};

} // namespace vexa::app
