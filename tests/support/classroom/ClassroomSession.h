#pragma once

#include "support/classroom/ClassroomOutgoing.h"
#include "support/classroom/ClassroomScenario.h"
#include "support/classroom/ReceivedFrame.h"

#include <QHash>
#include <QList>
#include <functional>

namespace vexa::test {

// The class as the server plays it, without sockets: each received request yields the frames the
// server writes back. It answers the meeting login, the join (with the join notice to everybody), a
// room's initial data, the user list, the room list, the leave and the heartbeat; it takes the voice
// setting and the speaking switch without an answer. Answers to requests are response frames
// (protocol type 2, code 0); notices are command frames (protocol type 1).
class ClassroomSession {
public:
    explicit ClassroomSession(ClassroomScenario scenario = ClassroomScenario::standardClass());

    QList<ClassroomOutgoing> answer(const ReceivedFrame& frame);

    ClassroomScenario& scenario() { return scenario_; }
    const ClassroomScenario& scenario() const { return scenario_; }
    // The user id that logged in on a connection (0 before its login).
    int userOf(int connection) const { return logins_.value(connection); }

    // Milliseconds since 1970 for send times and join times; the wall clock unless a test pins it.
    std::function<quint64()> clock;

    // A notice from the server: a command frame with the command base header (no forward list).
    QByteArray notice(int module, int command, int userId, int roomId, const QByteArray& body,
                      int forwardType = 0) const;
    // An answer: a response frame with code 0 for the requesting user.
    QByteArray reply(int module, int command, int userId, const QByteArray& body) const;

private:
    QList<ClassroomOutgoing> login(const ReceivedFrame& f);
    QList<ClassroomOutgoing> join(const ReceivedFrame& f);
    QList<ClassroomOutgoing> leave(const ReceivedFrame& f);
    int requester(const ReceivedFrame& f) const;

    ClassroomScenario scenario_;
    QHash<int, int> logins_; // connection -> user id
    int nextGuestId_ = 8001;
};

} // namespace vexa::test
