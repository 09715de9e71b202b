/*
 * Builds JSON objects field by field from the session's records and turns them into text. The
 * record builders take raw pointers that they just read, and answer null with an empty object, so
 * callers need no test of their own. meetingReply and initData nest those objects inside larger
 * ones, and text is the last step for any of them. A field added to a record stays out of the
 * output until it is listed here by hand.
 */
#include "lib/controller/session/RecordJson.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vexa::lib {

QJsonObject RecordJson::user(const UserVO* user) {
    // A null record becomes {}, which meetingReply then shows as an empty user object and not as a
    // missing key.
    if (!user) return {};
    QJsonArray hosts;
    // The ids keep their list order: hostIds 3 and 8 give [3,8], and an empty list gives [], so
    // the key is present either way.
    for (int id : user->hostIds)
        hosts.append(id);
    // lastRoomId and fromType are read through calls, the rest are plain fields.
    return QJsonObject{{QStringLiteral("meetingId"), user->meetingId},
                       {QStringLiteral("roomId"), user->roomId},
                       {QStringLiteral("lastRoomId"), user->lastRoomId()},
                       {QStringLiteral("userId"), user->userId},
                       {QStringLiteral("role"), user->role},
                       {QStringLiteral("userName"), user->userName},
                       {QStringLiteral("nickName"), user->nickName},
                       {QStringLiteral("fromType"), user->fromType()},
                       {QStringLiteral("joinTime"), user->joinTime},
                       {QStringLiteral("auth"), user->auth},
                       {QStringLiteral("isSpeakOn"), user->isSpeakOn},
                       {QStringLiteral("isVideoOn"), user->isVideoOn},
                       {QStringLiteral("hostIds"), hosts},
                       {QStringLiteral("isHandsUp"), user->isHandsUp},
                       {QStringLiteral("currentMarkNum"), user->currentMarkNum},
                       {QStringLiteral("mainTeacher"), user->mainTeacher}};
}

QJsonObject RecordJson::meeting(const MeetingVO* meeting) {
    // Without this test the reads below would dereference null; the empty object keeps the output
    // valid JSON.
    if (!meeting) return {};
    // Every field but the token.
    return QJsonObject{{QStringLiteral("meetingId"), meeting->meetingId},
                       {QStringLiteral("meetingName"), meeting->meetingName},
                       {QStringLiteral("maxSeats"), meeting->maxSeats},
                       {QStringLiteral("maxMembers"), meeting->maxMembers},
                       {QStringLiteral("meetingCreateTime"), meeting->meetingCreateTime},
                       {QStringLiteral("meetingStartTime"), meeting->meetingStartTime},
                       {QStringLiteral("meetingEndTime"), meeting->meetingEndTime},
                       {QStringLiteral("mode"), meeting->mode},
                       {QStringLiteral("orgId"), meeting->orgId},
                       {QStringLiteral("courseId"), meeting->courseId},
                       {QStringLiteral("topicId"), meeting->topicId},
                       {QStringLiteral("audioFMS_url"), meeting->audioFMS_url},
                       {QStringLiteral("videoFMS_url"), meeting->videoFMS_url},
                       {QStringLiteral("mediaFMS_url"), meeting->mediaFMS_url},
                       {QStringLiteral("screenShareFMS_url"), meeting->screenShareFMS_url},
                       {QStringLiteral("remote_url"), meeting->remote_url},
                       {QStringLiteral("remote_port"), meeting->remote_port},
                       {QStringLiteral("topTitle"), meeting->topTitle},
                       {QStringLiteral("sessionDate"), meeting->sessionDate},
                       {QStringLiteral("language"), meeting->language},
                       {QStringLiteral("status"), meeting->status},
                       {QStringLiteral("setting"), meeting->setting},
                       {QStringLiteral("currentSessionMode"), meeting->currentSessionMode}};
}

QJsonObject RecordJson::room(const RoomVO* room) {
    if (!room) return {};
    return QJsonObject{{QStringLiteral("roomId"), room->roomId},
                       {QStringLiteral("roomName"), room->roomName},
                       {QStringLiteral("roomType"), room->roomType},
                       {QStringLiteral("hosterId"), room->hosterId},
                       {QStringLiteral("focusDocumentId"), room->focusDocumentId},
                       {QStringLiteral("focusMediaId"), room->focusMediaId},
                       {QStringLiteral("focusNavigationTab"), room->focusNavigationTab}};
}

// The reply is a reference and must exist, while its user may be null, which the user builder
// turns into an empty object.
QJsonObject RecordJson::meetingReply(const PackMeetingObj& reply) {
    return QJsonObject{{QStringLiteral("user"), user(reply.user.get())},
                       {QStringLiteral("mode"), reply.mode},
                       {QStringLiteral("allowedSessionAuthority"), reply.allowedSessionAuthority},
                       {QStringLiteral("currentClassMode"), reply.currentClassMode},
                       {QStringLiteral("setting"), reply.setting},
                       {QStringLiteral("currentSessionMode"), reply.currentSessionMode}};
}

QJsonObject RecordJson::initData(const PackRoomOt_3& data) {
    QJsonArray files;
    // Null entries are skipped, so the array can be shorter than data.files: three entries with
    // one null give two objects.
    for (const FileVOPtr& file : data.files)
        if (file)
            files.append(QJsonObject{{QStringLiteral("id"), file->id},
                                     {QStringLiteral("fileType"), file->fileType},
                                     {QStringLiteral("fileName"), file->fileName}});
    // Data without a room still has its room key, holding an empty object.
    return QJsonObject{{QStringLiteral("room"), room(data.room.get())},
                       {QStringLiteral("files"), files},
                       {QStringLiteral("currentTab"), data.currentTab},
                       {QStringLiteral("focusDocument"), data.focusDocument},
                       {QStringLiteral("focusMedia"), data.focusMedia}};
}

QString RecordJson::text(const QJsonObject& object) {
    // Compact output has no line breaks or indentation, so a record stays on one log line.
    // QJsonObject keeps its keys sorted, so the text runs alphabetically and not in the order
    // listed above: a room starts with focusDocumentId. toJson yields UTF-8, hence fromUtf8, which
    // keeps non-Latin names intact.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace vexa::lib
