/*
 * Splits each remaining time into clock fields for the look and switches the bomb's animation,
 * with separate signals for the two.
 */
#include "app/view/CountingView.h"

namespace vexa::app {

CountingView::CountingView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/CountingViewLook.qml"), parent) {
    setObjectName(QStringLiteral("countingView"));
}

void CountingView::upDataCountIng(int s) {
    if (s == last_)
        setPlaying(false); // the time stands still
    else if (s <= 10)
        setPlaying(true);
    last_ = s;
    // 3725 gives 1 hour, 62 % 60 = 2 minutes and 3725 - 3600 - 120 = 5 seconds.
    hours_ = s / 3600;
    minutes_ = (s / 60) % 60;
    seconds_ = s - 3600 * hours_ - 60 * minutes_;
    emit timeChanged();
}

void CountingView::closeCountIngView() {
    putOnScreen();
}

void CountingView::putOnScreen() {
    setPlaying(false);
    // Raised even if the bomb was already at rest, where setPlaying emits nothing, so the look
    // still gets a new value to rewind on.
    ++restarts_;
    emit bombChanged();
}

QString CountingView::text() const {
    const QString ms = minutesText() + QLatin1Char(':') + secondsText();
    return hours_ > 0 ? hoursText() + QLatin1Char(':') + ms : ms;
}

QString CountingView::twoDigits(int value) {
    return value < 10 ? QStringLiteral("0") + QString::number(qMax(value, 0)) : QString::number(value);
}

void CountingView::setPlaying(bool playing) {
    if (playing == playing_) return;
    playing_ = playing;
    emit bombChanged();
}

} // namespace vexa::app
