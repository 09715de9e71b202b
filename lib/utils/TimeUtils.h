#pragma once

#include <QDateTime>
#include <QString>

namespace vexa::lib {

// Time texts. Dates are read in the device's local time zone; times are milliseconds since 1970 UTC.
class TimeUtils {
public:
    static bool checkIn24hours(qint64 first, qint64 second);
    // "yyyyMMdd"; a text that is not a number reads as 0.
    static QString getYMDTimeStr(const QString& time);
    // "2015年9月8日18时5分 7秒"
    static QString getDateTimeStr(qint64 time);
    // "01小时02分钟05秒", parts that are 0 left out.
    static QString getString(qint64 seconds);
    // "hh:mm:ss"
    static QString getStringBySecond(qint64 seconds);
    // "mm:ss" while the hours are 0.
    static QString getStringBySecondRemoveZero(qint64 seconds);
    static QString zeroize(qint64 value);
    static QString getTimeStr(const QDateTime& date);
    static bool isToday(const QDateTime& date);
    static QString completeString(const QString& text, int width = 2,
                                  const QString& fill = QStringLiteral("0"));
};

} // namespace vexa::lib
