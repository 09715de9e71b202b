/*
 * Composes stream ids and fills in stream settings. Both public id builders turn the start time
 * into a calendar day, one in the device's zone and one in a given zone, and share one private
 * function for the text, so the two cannot drift apart in format. New settings start with fixed
 * buffer values, which checkBufferTime replaces with the configured ones for a role.
 */
#include "lib/utils/StreamUtil.h"
#include "lib/constants/UserRoleType.h"
#include "lib/utils/ClientConfig.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace vexa::lib {

namespace {
// 100 million days either side of 1970: a finite but huge start time ("1e300") is held to it before
// the conversion to an integer, which would otherwise be undefined.
constexpr double kMaxStartMs = 8.64e15;

// Milliseconds since 1970 UTC; an empty or unreadable start time counts as 0.
qint64 startMs(const QString& startTime) {
    bool ok = false;
    const double ms = startTime.trimmed().toDouble(&ok);
    // The conversion also accepts texts such as "inf" and "nan", so a successful parse is not
    // enough before the cast to an integer.
    if (!ok || !std::isfinite(ms)) return 0;
    return qint64(std::clamp(ms, -kMaxStartMs, kMaxStartMs));
}

// Pads to two digits: 9 gives "09", 12 stays "12".
QString twoDigits(int n) {
    return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n);
}
} // namespace

QString StreamUtil::getStreamId(const QString& startTime, const QString& meetingId, int userId,
                                const QString& kind, const QString& flag, int orgId) {
    // The zone decides the day: a start shortly before midnight UTC already falls on the next date
    // further east, which gives a different id.
    const QDate date = QDateTime::fromMSecsSinceEpoch(startMs(startTime), Qt::LocalTime).date();
    return streamId(date, meetingId, userId, kind, flag, orgId);
}

QString StreamUtil::getStreamId(const QTimeZone& zone, const QString& startTime, const QString& meetingId,
                                int userId, const QString& kind, const QString& flag, int orgId) {
    const QDate date = QDateTime::fromMSecsSinceEpoch(startMs(startTime), zone).date();
    return streamId(date, meetingId, userId, kind, flag, orgId);
}

// For 8 September 2015, meeting "512", user 7, kind "audio" and organisation 12 the result is
// "20150908@12@512@7@audio@1".
QString StreamUtil::streamId(const QDate& date, const QString& meetingId, int userId, const QString& kind,
                             const QString& flag, int orgId) {
    // Without the padding 11 January and 1 November would both end in "111".
    const QString day = QString::number(date.year()) + twoDigits(date.month()) + twoDigits(date.day());
    QString f = flag;
    // The meeting test comes first and wins: a meeting id starting with 3 gets flag "0" even for
    // audio. The caller's flag counts only when neither case applies.
    if (meetingId.startsWith(u'3'))
        f = QStringLiteral("0");
    else if (kind == u"audio")
        f = QStringLiteral("1");
    const QString at = QStringLiteral("@");
    QString id = day + at;
    // Zero and negative organisations are left out together with their separator, so the id has
    // five or six fields.
    if (orgId > 0) id += QString::number(orgId) + at;
    return id + meetingId + at + QString::number(userId) + at + kind + at + f;
}

std::shared_ptr<StreamSettingVO>
StreamUtil::newStreamSettingVO(const QString& streamId, const QString& mediaType, const QString& streamType) {
    auto made = std::make_shared<StreamSettingVO>();
    made->streamId = streamId;
    made->meidaType = mediaType;
    made->streamType = streamType;
    // These two hold until checkBufferTime overwrites them.
    made->buffertime = 0;
    made->buffertimeMax = 2;
    made->volume = 1;
    made->maxPauseBufferTime = 0;
    made->audioReliable = false;
    made->isFlv = true;
    return made;
}

// Holds neither date nor meeting, so a user's id is the same in each meeting while the configured
// prefix stays the same.
QString StreamUtil::getScreenShareStreamId(int userId) {
    return ClientConfig::talvorScreenShare + QString::number(userId);
}

// Copies the configuration as it is now; a later change there reaches a setting only through
// another call. The other fields are not touched.
void StreamUtil::checkBufferTime(StreamSettingVO& setting, int role) {
    if (role == UserRoleType::TRIAL || role == UserRoleType::TRIAL_ALL) {
        setting.buffertime = ClientConfig::tralBufferTime;
        setting.buffertimeMax = ClientConfig::tralBufferTimeMax;
    } else {
        setting.buffertime = ClientConfig::bufferTime;
        setting.buffertimeMax = ClientConfig::bufferTimeMax;
    }
}

} // namespace vexa::lib
