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
// (protocol type 2, code 0); notices are command frames (protocol type 1). A living class (the
// scenario's `live`) also passes chat messages and raised hands on to everybody, answers a page's
// drawing history from the drawings stored for it and keeps the vote answers.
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

    // A drawing command (paint command 1's body) kept for the page's history, as drawn by userId.
    void storeDrawing(int fileId, int page, int userId, int roomId, const QByteArray& drawing);
    void clearDrawings(int fileId, int page);
    // The answer of every participant who voted since the last clearVotes(), by user id.
    const QHash<int, int>& votes() const { return votes_; }
    void clearVotes() { votes_.clear(); }

private:
    QList<ClassroomOutgoing> login(const ReceivedFrame& f);
    QList<ClassroomOutgoing> join(const ReceivedFrame& f);
    QList<ClassroomOutgoing> leave(const ReceivedFrame& f);
    QList<ClassroomOutgoing> live(const ReceivedFrame& f);
    int requester(const ReceivedFrame& f) const;

    ClassroomScenario scenario_;
    QHash<int, int> logins_; // connection -> user id
    int nextGuestId_ = 8001;
    QHash<qint64, QList<QByteArray>> drawings_; // (file, page) -> headed drawing commands
    QHash<int, int> votes_;
};

} // namespace vexa::test
