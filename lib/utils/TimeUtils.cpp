/*
 * Turns times and durations into display texts and answers two questions about dates. Points in
 * time are converted to local time before their parts are read, while durations in seconds are
 * split into hours, minutes and seconds by one helper that the duration texts share. Padding to
 * two digits also sits in one place, so those texts agree on it.
 */
#include "lib/utils/TimeUtils.h"

namespace vexa::lib {

namespace {
struct Hms {
    qint64 hours;
    qint64 minutes;
    qint64 seconds;
};

// 3725 gives 1 hour, 62 % 60 = 2 minutes and 3725 - 3600 - 120 = 5 seconds. Hours are not cut at
// 24.
Hms split(qint64 total) {
    const qint64 hours = total / 3600;
    const qint64 minutes = (total / 60) % 60;
    return {hours, minutes, total - hours * 3600 - minutes * 60};
}

QDateTime local(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
}
} // namespace

bool TimeUtils::checkIn24hours(qint64 first, qint64 second) {
    // Taking the smaller from the larger makes the order of the arguments irrelevant; a difference
    // of exactly 24 hours still counts as within.
    const qint64 diff = first > second ? first - second : second - first;
    return diff <= 86400000;
}

QString TimeUtils::getYMDTimeStr(const QString& time) {
    return local(time.trimmed().toLongLong()).date().toString(QStringLiteral("yyyyMMdd"));
}

QString TimeUtils::getDateTimeStr(qint64 time) {
    const QDateTime d = local(time);
    return QStringLiteral("%1年%2月%3日%4时%5分 %6秒")
        .arg(d.date().year())
        .arg(d.date().month())
        .arg(d.date().day())
        .arg(d.time().hour())
        .arg(d.time().minute())
        .arg(d.time().second());
}

// A duration of 0 gives an empty text, and 3600 gives only the hours part.
QString TimeUtils::getString(qint64 seconds) {
    const Hms t = split(seconds);
    QString out;
    if (t.hours != 0) out += zeroize(t.hours) + QStringLiteral("小时");
    if (t.minutes != 0) out += zeroize(t.minutes) + QStringLiteral("分钟");
    if (t.seconds != 0) out += zeroize(t.seconds) + QStringLiteral("秒");
    return out;
}

// Hours above 99 are written in full: 360000 gives "100:00:00".
QString TimeUtils::getStringBySecond(qint64 seconds) {
    const Hms t = split(seconds);
    return zeroize(t.hours) + QLatin1Char(':') + zeroize(t.minutes) + QLatin1Char(':') + zeroize(t.seconds);
}

// 125 gives "02:05", 3725 gives "01:02:05".
QString TimeUtils::getStringBySecondRemoveZero(qint64 seconds) {
    const Hms t = split(seconds);
    if (t.hours != 0) return getStringBySecond(seconds);
    return zeroize(t.minutes) + QLatin1Char(':') + zeroize(t.seconds);
}

QString TimeUtils::zeroize(qint64 value) {
    const QString digits = QString::number(value);
    return value <= 9 ? QLatin1Char('0') + digits : digits;
}

QString TimeUtils::getTimeStr(const QDateTime& date) {
    return date.toLocalTime().toString(QStringLiteral("HH:mm"));
}

// Compares calendar days, not a span of 24 hours: one minute before last midnight is no longer
// today.
bool TimeUtils::isToday(const QDateTime& date) {
    return date.toLocalTime().date() == QDate::currentDate();
}

QString TimeUtils::completeString(const QString& text, int width, const QString& fill) {
    const qsizetype missing = width - text.size();
    if (missing <= 0) return text;
    // The fill is repeated once for each missing character, so the width is met exactly with a
    // fill of one character: "7" at width 3 gives "007". Longer texts are never cut.
    return fill.repeated(missing) + text;
}

} // namespace vexa::lib
