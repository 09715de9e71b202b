/*
 * Plays the class by turning one received frame into the frames to write back, each with a target
 * connection, where 0 means everybody. answer() deals with heartbeats, then votes, then the extras
 * of a living class, and last the ordinary requests. Login comes first in a client's life: it ties
 * the connection to a user and adds a newcomer to the roster, where join() later looks him up. The
 * handlers change the scenario in place, so later answers and script steps see the new state.
 */
#include "support/classroom/ClassroomSession.h"

#include "support/classroom/ClassroomBodies.h"
#include "support/classroom/ClassroomFrameWriter.h"
#include "support/classroom/ClassroomLiveTools.h"

#include <QDateTime>

namespace vexa::test {

namespace {
constexpr int MEETING = 1, ROOM = 2, PAINT = 3, CHAT = 5, USER = 6, SYSTEM = 7, HEART_BEAT = 20;
constexpr int FORWARD_IN_CLASSROOM = 2;
constexpr int MEETING_USERS = 9999;
constexpr int EMBED_GUEST = 8;
} // namespace

ClassroomSession::ClassroomSession(ClassroomScenario scenario)
    : clock([] { return quint64(QDateTime::currentMSecsSinceEpoch()); })
    , scenario_(std::move(scenario)) {}

// The payload order is user, room, time, forward type, body, as in ClassroomScript::buildFrame.
// Forward type 4 does not fit here, since that type is followed by a user list and none is
// written.
QByteArray ClassroomSession::notice(int module, int command, int userId, int roomId, const QByteArray& body,
                                    int forwardType) const {
    return ClassroomFrameWriter::frame(
        1, module, command,
        ClassroomFrameWriter().i32(userId).i32(roomId).u64(clock()).i8(forwardType).raw(body).bytes(), 8);
}

QByteArray ClassroomSession::reply(int module, int command, int userId, const QByteArray& body) const {
    return ClassroomFrameWriter::response(module, command, 0, body, userId, {}, clock());
}

// The user logged in on the connection goes before the id in the frame's header, which counts only
// until the login, while userOf() still gives 0.
int ClassroomSession::requester(const ReceivedFrame& f) const {
    const int logged = userOf(f.connection);
    return logged ? logged : f.header.userId;
}

QList<ClassroomOutgoing> ClassroomSession::answer(const ReceivedFrame& f) {
    const auto& v = f.fields;
    // Stands before the header test, so a heartbeat is answered whether or not a base header could
    // be decoded from it.
    if (f.protocolType == 4 && f.appModule == HEART_BEAT) {
        if (!scenario_.answerHeartbeat) return {};
        return {{f.connection, ClassroomFrameWriter::heartAnswer()}};
    }
    if (!f.header.ok || !f.header.isCommand) return {};
    // A second vote by the same user replaces his first. The frame gets no answer, but the vote is
    // kept even when the class is not live.
    if (f.appModule == SYSTEM && f.commandType == 5 && f.bodyComplete)
        votes_[requester(f)] = v.value(QStringLiteral("result")).toInt();
    // An empty list from live() means the request is not one of its own, and the ordinary answers
    // below get their turn.
    if (scenario_.live)
        if (auto out = live(f); !out.isEmpty()) return out;
    switch (f.appModule) {
    case MEETING:
        // Fields are looked up by name and a missing one reads as 0 or empty, so a body that did
        // not decode fully must not get as far as the handlers.
        if (f.commandType == 1 && f.bodyComplete) return login(f);
        break;
    case USER:
        if (f.commandType == 1 && f.bodyComplete) return join(f);
        if (f.commandType == 2 && f.bodyComplete) return leave(f);
        if (f.commandType == 5) {
            const int roomId = f.header.roomId;
            // Room number 9999 asks for the users of the whole meeting instead of one room.
            const QList<ClassroomUser> users =
                roomId == MEETING_USERS ? scenario_.users : scenario_.usersIn(roomId);
            return {{f.connection, reply(USER, 5, requester(f), ClassroomBodies::userList(roomId, users))}};
        }
        if (f.commandType == 6 && f.bodyComplete) {
            // Changes the roster without an answer; the new state shows in the next record written
            // for this user.
            if (ClassroomUser* u = scenario_.user(v.value(QStringLiteral("targetUserId")).toInt()))
                u->isSpeakOn = v.value(QStringLiteral("isOn")).toBool();
        }
        break;
    case ROOM:
        if (f.commandType == 3 && f.bodyComplete) {
            const int target = v.value(QStringLiteral("targetRoomId")).toInt();
            // A room the class lacks still gets its initial data, from a room made up for this
            // reply with a whiteboard in it. It is not added to the scenario.
            ClassroomRoom unknown;
            unknown.roomId = target;
            unknown.files << ClassroomFile::whiteboard(target);
            const ClassroomRoom* room = scenario_.room(target);
            return {{f.connection,
                     reply(ROOM, 3, requester(f), ClassroomBodies::initialData(room ? *room : unknown))}};
        }
        if (f.commandType == 4)
            return {{f.connection, reply(ROOM, 4, requester(f), ClassroomBodies::roomList(scenario_))}};
        break;
    case SYSTEM: // the voice setting (14) and the rest are taken without an answer
        break;
    }
    return {};
}

// The sole way into the history: answer() does not store drawings it receives. The key holds the
// file above the low 16 bits and the page in them, so file 5, page 2 gives 5 * 65536 + 2 = 327682.
// The mask keeps a negative page from spilling into the file part. Each drawing gets its own
// command header with the time of storing.
void ClassroomSession::storeDrawing(int fileId, int page, int userId, int roomId, const QByteArray& drawing) {
    drawings_[(qint64(fileId) << 16) | (page & 0xFFFF)]
        << ClassroomLiveTools::commandHeader(userId, roomId, clock(), 3) + drawing;
}

// The key must be formed exactly as in storeDrawing(), or the page's history stays.
void ClassroomSession::clearDrawings(int fileId, int page) {
    drawings_.remove((qint64(fileId) << 16) | (page & 0xFFFF));
}

QList<ClassroomOutgoing> ClassroomSession::live(const ReceivedFrame& f) {
    const auto& v = f.fields;
    if (!f.bodyComplete) return {};
    const auto text = [&](const char* name) { return v.value(QString::fromLatin1(name)).toString(); };
    const auto number = [&](const char* name) { return v.value(QString::fromLatin1(name)).toInt(); };
    if (f.appModule == CHAT && f.commandType == 1) {
        // Every connection gets it, the sender's too: that copy is what his chat shows.
        const QByteArray body =
            ClassroomLiveTools::chat(number("userId"), text("nickName"), text("content"), text("timeStamp"),
                                     number("contentType"), number("toUserId"));
        return {{0, notice(CHAT, 1, requester(f), f.header.roomId, body, FORWARD_IN_CLASSROOM)}};
    }
    if (f.appModule == USER && f.commandType == 15) {
        // The user whose hand it is comes from the body, while the notice names the requester as
        // sender; the two may differ.
        const int userId = number("handsUpUserId");
        const bool up = v.value(QStringLiteral("isHandsup")).toBool();
        return {{0, notice(USER, 15, requester(f), f.header.roomId,
                           ClassroomLiveTools::handsUp(number("roomId"), userId, up), FORWARD_IN_CLASSROOM)}};
    }
    if (f.appModule == PAINT && f.commandType == 3) {
        const int fileId = number("fileId"), page = number("pageId");
        // A page without drawings gives an empty list and is still answered, so a client waiting
        // for the history is not left hanging.
        const QList<QByteArray> stored = drawings_.value((qint64(fileId) << 16) | (page & 0xFFFF));
        return {{f.connection,
                 reply(PAINT, 3, requester(f), ClassroomLiveTools::paintHistory(fileId, page, stored))}};
    }
    return {};
}

// A user on the roster is answered from his stored record, whatever role and names the request
// carries. Anyone else is added from the request's fields.
QList<ClassroomOutgoing> ClassroomSession::login(const ReceivedFrame& f) {
    const auto& v = f.fields;
    // A refused login leaves no entry in logins_, so the connection still counts as not logged in.
    if (scenario_.loginCode < 0)
        return {{f.connection,
                 ClassroomFrameWriter::response(MEETING, 1, scenario_.loginCode, {}, 0, {}, clock())}};
    int userId = v.value(QStringLiteral("userId")).toInt();
    const int role = v.value(QStringLiteral("role")).toInt();
    ClassroomUser* self = scenario_.user(userId);
    if (!self) {
        ClassroomUser u;
        // An embed guest without a known id is given one by the server.
        if (role == EMBED_GUEST) {
            // Steps over ids the roster already uses: with 8001 taken, the guest gets 8002 and the
            // next search starts at 8003.
            while (scenario_.user(nextGuestId_))
                ++nextGuestId_;
            userId = nextGuestId_++;
        }
        u.userId = userId;
        u.role = role;
        u.userName = v.value(QStringLiteral("userName")).toString();
        u.nickName = v.value(QStringLiteral("nickName")).toString();
        u.fromType = v.value(QStringLiteral("fromType")).toInt();
        u.currentMarkNum = v.value(QStringLiteral("currentMarkNum")).toInt();
        u.mainTeacher = v.value(QStringLiteral("mainTeacher")).toInt();
        u.roomId = scenario_.newcomerRoom;
        u.lastRoomId = 1;
        // Chat is the only right a newcomer starts with.
        u.auth = 4;
        u.joinTime = clock();
        scenario_.users << u;
        // Taken after the append, because growing the list may move its elements.
        self = &scenario_.users.last();
    }
    // From here on requester() finds the user by connection. A further login on the same
    // connection replaces the entry.
    logins_[f.connection] = self->userId;
    return {{f.connection,
             ClassroomFrameWriter::response(MEETING, 1, 0, ClassroomBodies::loginAnswer(*self, scenario_),
                                            self->userId, {}, clock())}};
}

// Moves the user named in the body, who must be on the roster already; for an unknown id nothing
// is changed or sent. The record is updated before the notice is built, so everybody receives the
// new room and join time.
QList<ClassroomOutgoing> ClassroomSession::join(const ReceivedFrame& f) {
    const auto& v = f.fields;
    ClassroomUser* u = scenario_.user(v.value(QStringLiteral("joinUserId")).toInt());
    if (!u) return {};
    u->roomId = v.value(QStringLiteral("joinRoomId")).toInt();
    u->lastRoomId = v.value(QStringLiteral("lastRoomId")).toInt();
    u->joinTime = clock();
    // Sent to everybody in the meeting, the joining user included.
    return {{0, notice(USER, 4, u->userId, u->roomId, ClassroomBodies::participant(*u), 1)}};
}

// Only announces the leave. The record stays on the roster, so the user can log in again under the
// same id.
QList<ClassroomOutgoing> ClassroomSession::leave(const ReceivedFrame& f) {
    const auto& v = f.fields;
    const int userId = v.value(QStringLiteral("leaveUserId")).toInt();
    const int roomId = v.value(QStringLiteral("leaveRoomId")).toInt();
    if (!scenario_.user(userId)) return {};
    return {{0, notice(USER, 2, userId, roomId, ClassroomFrameWriter().i32(userId).i32(roomId).bytes(), 1)}};
}

} // namespace vexa::test
