#pragma once

#include <QString>
#include <memory>

namespace vexa::lib {

// The session: built from the session parameters, changed in place as the server reports status,
// settings and phase. Addresses, ids and the token come only from the session parameters; a new
// record carries none of them.
class MeetingVO {
public:
    MeetingVO();

    QString meetingId;
    QString meetingName;
    int maxSeats = 100;
    int maxMembers = 20;
    int confMRoomId = 0;
    int confServerPort = 0;
    QString confServerIp;
    double meetingCreateTime = 0;
    QString meetingStartTime;
    QString meetingEndTime;
    int mode = 0;
    int orgId = 0;
    int courseId = 0;
    int topicId = 0;
    QString audioFMS_url;
    QString videoFMS_url;
    QString mediaFMS_url;
    QString screenShareFMS_url;
    QString mg_url;
    QString remote_url;
    int remote_port = 0;
    QString mg_lineName;
    bool isLocal = false;
    QString topTitle;
    QString chatUrl;
    QString token;
    QString sessionDate;
    QString offsetTime;
    QString language = QStringLiteral("cn");
    int auth = 0;
    QString clientConfigUrl = QStringLiteral("assets/client_config_talvor.xml");
    QString vcrUrl;
    QString msg_review;
    QString chatLog_url;
    QString msg_sessionClose;
    QString error_sessionIsEnd;
    QString msg_sessionMaxClients;
    QString recording_url;
    QString meetingDate;
    int status = 0;
    int setting = 0;
    int currentSessionMode = 0;
    QString content = QStringLiteral("");
    QString contentType = QStringLiteral("qq");
    QString qq_url;
    QString api_url;
};

using MeetingVOPtr = std::shared_ptr<MeetingVO>;

} // namespace vexa::lib
