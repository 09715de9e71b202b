#pragma once

#include "lib/model/vo/StreamSettingVO.h"

#include <QString>
#include <QTimeZone>
#include <memory>

namespace vexa::lib {

// Names the live streams of a class and gives new stream settings their defaults.
class StreamUtil {
public:
    // date@[org@]meeting@user@kind@flag, the date being the start time's day in the device's zone.
    static QString getStreamId(const QString& startTime, const QString& meetingId, int userId,
                               const QString& kind, const QString& flag = QStringLiteral("1"),
                               int orgId = -1);
    // The same, with the date taken in the given zone.
    static QString getStreamId(const QTimeZone& zone, const QString& startTime, const QString& meetingId,
                               int userId, const QString& kind, const QString& flag = QStringLiteral("1"),
                               int orgId = -1);
    static std::shared_ptr<StreamSettingVO> newStreamSettingVO(const QString& streamId = {},
                                                               const QString& mediaType = {},
                                                               const QString& streamType = {});
    static QString getScreenShareStreamId(int userId);
    // Trial roles get the longer configured buffers.
    static void checkBufferTime(StreamSettingVO& setting, int role);

private:
    static QString streamId(const class QDate& date, const QString& meetingId, int userId,
                            const QString& kind, const QString& flag, int orgId);
};

} // namespace vexa::lib
