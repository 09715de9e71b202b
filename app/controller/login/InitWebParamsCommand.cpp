/*
 * Converts the loosely typed map of a LoginEvent into a UserVO and a MeetingVO and hands both to
 * the models. Every value passes through SessionParams, so a missing key yields 0 or an empty text
 * instead of a failure. The participant is built first, either as an embedded guest or from the
 * given identity; then the meeting record is filled and given its fallbacks.
 * LoginWebCompletedCommand reads the language from that record right after asking for this step,
 * so the record must be in the model when execute() returns.
 */
#include "app/controller/login/InitWebParamsCommand.h"
#include "app/controller/login/SessionParams.h"
#include "lib/constants/UserConstants.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/LoginEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/SystemModel.h"
#include "lib/utils/Logger.h"

namespace vexa::app {

using namespace vexa::lib;

namespace {

// From the page a number 0 means "no user"; from the URL every value is text, and "0" is an id.
bool isEmbeddedGuest(const QVariantMap& params) {
    const QString key = QStringLiteral("user_id");
    // Absent, null and empty values all mean a guest, so a link with "user_id=" counts as having
    // no user.
    if (SessionParams::isAbsentOrEmpty(params, key)) return true;
    const QVariant value = params.value(key);
    // The type decides: the number 0 from JSON is a guest, while the text "0" from a link is taken
    // as user id 0.
    return value.typeId() != QMetaType::QString && SessionParams::toInt(value) == 0;
}

// Seconds since 1970 become milliseconds.
QString asMilliseconds(QString time) {
    // Only a text of exactly ten characters is extended: "1700000000" becomes "1700000000000". A
    // thirteen-digit time, or an empty one, passes through unchanged.
    if (time.size() == 10) time += QStringLiteral("000");
    return time;
}

} // namespace

void InitWebParamsCommand::resolve() {
    userModel_ = inject<IUserModel>();
    meetingModel_ = inject<IMeetingModel>();
}

void InitWebParamsCommand::execute() {
    const QVariantMap& params = event<LoginEvent>().param;
    // A missing key gives an invalid QVariant, which toText turns into an empty text and toInt
    // into 0; no lookup below needs its own check.
    auto text = [&](const char* key) { return SessionParams::toText(params.value(QLatin1String(key))); };
    auto number = [&](const char* key) { return SessionParams::toInt(params.value(QLatin1String(key))); };

    auto user = std::make_shared<UserVO>();
    // Any system other than iOS is recorded as FROM_MOBILE_A.
    user->setFromType(SystemModel::operating_system == SystemModel::SYS_IOS ? UserConstants::FROM_MOBILE_I
                                                                            : UserConstants::FROM_MOBILE_A);
    if (isEmbeddedGuest(params)) {
        // The local store that would keep a guest's id for a day is never opened here.
        user->userId = 0;
        user->role = UserRoleType::EMBED_GUEST;
        // The user name ends in the role number, but the nickname below ends in the user id, which
        // makes it "EMBED_GUEST0".
        user->userName = QStringLiteral("EMBED_GUEST") + QString::number(user->role);
        user->nickName = QStringLiteral("EMBED_GUEST") + QString::number(user->userId);
    } else {
        user->userId = number("user_id");
        user->userName = text("user_name");
        // Nickname and top title arrive percent-encoded, so "Ann%20B" becomes "Ann B"; the user
        // name is taken as it stands.
        user->nickName = SessionParams::decoded(params.value(QStringLiteral("nick_name")));
        user->role = number("role");
    }

    auto meeting = std::make_shared<MeetingVO>();
    meeting->token = text("token");
    // Registered as soon as it is read, before any later step can write a log line.
    Logger::addSecret(meeting->token);
    meeting->meetingId = text("sessionId");
    meeting->meetingName = text("sessionName");
    // The name stands in for a missing id, which LoginWebCompletedCommand later uses as the folder
    // name for the meeting's files.
    if (meeting->meetingId.isEmpty()) meeting->meetingId = meeting->meetingName;
    meeting->maxSeats = number("confMMaxSeat");
    meeting->maxMembers = number("confMaxMember");
    meeting->confMRoomId = number("confMRoomId");
    meeting->confServerPort = number("confServerPort");
    meeting->confServerIp = text("confServerIp");
    // The key is looked up with exactly this spelling; changing it here alone would leave the time
    // empty.
    meeting->meetingStartTime = asMilliseconds(text("seesionStartTime"));
    meeting->meetingEndTime = asMilliseconds(text("seesionEndTime"));
    meeting->mode = number("mode");
    meeting->orgId = number("orgId");
    meeting->courseId = number("courseId");
    meeting->topicId = number("topicId");
    meeting->auth = number("auth");
    meeting->clientConfigUrl = text("clientConfigUrl");
    meeting->audioFMS_url = text("audioFMS_url");
    meeting->videoFMS_url = text("videoFMS_url");
    meeting->screenShareFMS_url = text("screenShareFMS_url");
    meeting->msg_review = text("msg_review");
    meeting->msg_sessionClose = text("msg_sessionClose");
    meeting->error_sessionIsEnd = text("error_sessionIsEnd");
    meeting->msg_sessionMaxClients = text("msg_sessionMaxClients");
    meeting->recording_url = text("recording_url");
    meeting->mg_url = text("mg_url");
    meeting->mg_lineName = text("mg_lineName");
    meeting->remote_url = text("remote_url");
    meeting->remote_port = number("remote_port");
    meeting->chatUrl = text("chatUrl");
    meeting->topTitle = SessionParams::decoded(params.value(QStringLiteral("topTitle")));
    // Must come after meetingName is set, since the name is the fallback title.
    if (meeting->topTitle.isEmpty()) meeting->topTitle = meeting->meetingName;
    meeting->meetingDate = text("sessionDate");
    // Without the key, the record keeps the language it was constructed with; "cn" is used only if
    // the result is still empty.
    if (params.contains(QStringLiteral("language_name"))) meeting->language = text("language_name");
    if (meeting->language.isEmpty()) meeting->language = QStringLiteral("cn");

    auto users = userModel_;
    // createUser gives null for a role it has no participant kind for. The error is then logged
    // and no own user is set, yet the meeting record is still stored.
    if (IUserPtr self = users->createUser(user->role)) {
        // The data is attached before the user is added, so whoever reacts to the addition finds
        // it filled in.
        self->setUservo(user);
        users->addUser(self);
        users->setUserself(self);
    } else {
        Logger::error(QStringLiteral("user"),
                      QStringLiteral("no participant kind for role ") + QString::number(user->role));
    }
    meetingModel_->setMeetingVO(meeting);
}

} // namespace vexa::app
