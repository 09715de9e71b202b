#pragma once

#include <QString>
#include <QStringList>

namespace vexa::test {

// The class link a participant is invoked with: the member `userId` joins the meeting on the
// classroom server at 127.0.0.1:`port`, both media connections on `rtmp`, the session an hour from
// `startMs`.
inline QString classLink(const QString& meetingId, int userId, const QString& startMs, const QString& rtmp,
                         int port) {
    const QStringList pairs = {QStringLiteral("sessionId=") + meetingId,
                               QStringLiteral("sessionName=Demo"),
                               QStringLiteral("user_id=%1").arg(userId),
                               QStringLiteral("user_name=student"),
                               QStringLiteral("nick_name=student"),
                               QStringLiteral("role=1"),
                               QStringLiteral("token=T0K3N"),
                               QStringLiteral("seesionStartTime=") + startMs,
                               QStringLiteral("seesionEndTime=") +
                                   QString::number(startMs.toLongLong() + 3'600'000),
                               QStringLiteral("audioFMS_url=") + rtmp,
                               QStringLiteral("videoFMS_url=") + rtmp,
                               QStringLiteral("remote_url=127.0.0.1"),
                               QStringLiteral("remote_port=%1").arg(port),
                               QStringLiteral("language_name=cn")};
    return QStringLiteral("vexaapp://") + pairs.join(u'&');
}

} // namespace vexa::test
