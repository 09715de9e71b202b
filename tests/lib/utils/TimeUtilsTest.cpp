/*
 * Checks TimeUtils on dates, durations and padded texts against fixed expected strings. The date
 * tests share a fixture that sets the process time zone before each test and restores it
 * afterwards, since the expected texts depend on that zone. Their instants are built from a fixed
 * offset, so a wrong zone shows as a failed text. Duration texts run from one table through three
 * formatters, and the padding and 24-hour checks need no zone.
 */
#include "lib/utils/TimeUtils.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <ctime>

using vexa::lib::TimeUtils;

namespace {

// The dates are read in the local zone; the tests pin it to one without daylight saving.
class TimeUtilsZone : public testing::Test {
protected:
    void SetUp() override {
        saved = qgetenv("TZ");
        // An unset variable reads as empty text too, so this flag tells TearDown whether to
        // restore or unset.
        hadZone = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "Asia/Shanghai");
        // The C library caches the zone and has to be told that TZ changed.
        tzset();
    }
    void TearDown() override {
        if (hadZone)
            qputenv("TZ", saved);
        else
            qunsetenv("TZ");
        tzset();
    }
    static qint64 at(int y, int mo, int d, int h, int mi, int s) {
        // The offset is spelled out as 28800 seconds, so the instant does not depend on TZ.
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone(8 * 3600)).toMSecsSinceEpoch();
    }
    QByteArray saved;
    bool hadZone = false;
};

TEST_F(TimeUtilsZone, DateTextsUseTheLocalZone) {
    const qint64 evening = at(2015, 9, 8, 18, 5, 7);
    EXPECT_EQ(TimeUtils::getDateTimeStr(evening), QStringLiteral("2015年9月8日18时5分 7秒"));
    EXPECT_EQ(TimeUtils::getYMDTimeStr(QString::number(evening)), "20150908");

    // Half past midnight here is still the day before in UTC.
    const qint64 afterMidnight = at(2015, 9, 9, 0, 30, 0);
    // 00:30 at +8 hours is 16:30 UTC on 8 September, so a UTC reading would give 20150908.
    EXPECT_EQ(TimeUtils::getYMDTimeStr(QString::number(afterMidnight)), "20150909");
    EXPECT_EQ(TimeUtils::getTimeStr(QDateTime::fromMSecsSinceEpoch(afterMidnight, QTimeZone::utc())),
              "00:30");
    EXPECT_EQ(TimeUtils::getDateTimeStr(at(2015, 12, 31, 23, 59, 59)),
              QStringLiteral("2015年12月31日23时59分 59秒"));
}

TEST_F(TimeUtilsZone, TodayIsTheLocalCalendarDay) {
    const QDate today = QDate::currentDate();
    const QTimeZone here(8 * 3600);
    // The first and last second of the day count as today; one second to either side does not.
    EXPECT_TRUE(TimeUtils::isToday(QDateTime(today, QTime(0, 0), here)));
    EXPECT_TRUE(TimeUtils::isToday(QDateTime(today, QTime(23, 59, 59), here)));
    EXPECT_FALSE(TimeUtils::isToday(QDateTime(today.addDays(-1), QTime(23, 59, 59), here)));
    EXPECT_FALSE(TimeUtils::isToday(QDateTime(today.addDays(1), QTime(0, 0), here)));
    EXPECT_FALSE(TimeUtils::isToday(QDateTime(today.addYears(-1), QTime(12, 0), here)))
        << "same day, other year";
}

struct DurationCase {
    qint64 seconds;
    const char* words;
    const char* clock;
    const char* shortClock;
};

class TimeUtilsDuration : public testing::TestWithParam<DurationCase> {};

TEST_P(TimeUtilsDuration, Texts) {
    const auto& c = GetParam();
    EXPECT_EQ(TimeUtils::getString(c.seconds), QString::fromUtf8(c.words)) << c.seconds;
    EXPECT_EQ(TimeUtils::getStringBySecond(c.seconds), c.clock) << c.seconds;
    EXPECT_EQ(TimeUtils::getStringBySecondRemoveZero(c.seconds), c.shortClock) << c.seconds;
}

// 3725 is 1 x 3600 + 2 x 60 + 5. The words leave out zero parts, so 0 gives empty text; the short
// clock drops zero hours but keeps zero minutes, as in 00:05. 360000 seconds are 100 hours, shown
// in full without rolling into days.
INSTANTIATE_TEST_SUITE_P(All, TimeUtilsDuration,
                         testing::Values(DurationCase{3725, "01小时02分钟05秒", "01:02:05", "01:02:05"},
                                         DurationCase{60, "01分钟", "00:01:00", "01:00"},
                                         DurationCase{5, "05秒", "00:00:05", "00:05"},
                                         DurationCase{125, "02分钟05秒", "00:02:05", "02:05"},
                                         DurationCase{3600, "01小时", "01:00:00", "01:00:00"},
                                         DurationCase{0, "", "00:00:00", "00:00"},
                                         DurationCase{360000, "100小时", "100:00:00", "100:00:00"}));

TEST(TimeUtilsText, ZeroizeCompleteAndTheDayBound) {
    EXPECT_EQ(TimeUtils::zeroize(10), "10");
    EXPECT_EQ(TimeUtils::zeroize(9), "09");
    EXPECT_EQ(TimeUtils::zeroize(0), "00");

    EXPECT_EQ(TimeUtils::completeString("5"), "05");
    EXPECT_EQ(TimeUtils::completeString("123"), "123");
    EXPECT_EQ(TimeUtils::completeString("7", 4), "0007");
    // Width 3 minus one character leaves two fills, so a two-letter fill overshoots to five
    // characters.
    EXPECT_EQ(TimeUtils::completeString("7", 3, "ab"), "abab7")
        << "the fill goes in once per missing character";

    // 86400000 ms is exactly 24 hours and still inside; one more millisecond is outside.
    const qint64 t = 1'700'000'000'000;
    EXPECT_TRUE(TimeUtils::checkIn24hours(t, t + 86400000));
    EXPECT_TRUE(TimeUtils::checkIn24hours(t + 86400000, t)) << "either order";
    EXPECT_FALSE(TimeUtils::checkIn24hours(t, t + 86400001));
    EXPECT_FALSE(TimeUtils::checkIn24hours(t + 86400001, t));
}

} // namespace
