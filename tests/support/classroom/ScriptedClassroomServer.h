#pragma once

#include "support/classroom/ClassroomFrameReader.h"
#include "support/classroom/ClassroomScenario.h"
#include "support/classroom/ClassroomScript.h"
#include "support/classroom/ClassroomScriptStep.h"
#include "support/classroom/ClassroomSession.h"
#include "support/classroom/ReceivedFrame.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace vexa::test {

// A classroom server on 127.0.0.1 (a free port unless one is given), driven by the test: it records
// every frame each connection sends, with its base header and request fields decoded, and writes
// whatever the test (or its onFrame hook) tells it to. serveClass() makes it answer the join road
// for a class; script steps make it send further commands after a received command or a delay. It
// stops with the object.
class ScriptedClassroomServer : public QObject {
    Q_OBJECT
public:
    explicit ScriptedClassroomServer(quint16 port = 0);
    ~ScriptedClassroomServer() override;

    bool listening() const;
    quint16 port() const;
    int connectionCount() const { return connections_; }
    bool clientConnected() const;
    const QList<ReceivedFrame>& frames() const { return frames_; }
    // "module/command" of every received frame in order ("1/1", "7/14", "6/1", ...).
    QStringList commands() const;
    // The received frames of one module and command, in order.
    QList<ReceivedFrame> framesOf(int module, int command) const;

    // To the latest connection.
    void send(const QByteArray& bytes);
    void sendTo(int connection, const QByteArray& bytes);
    void sendToAll(const QByteArray& bytes);
    void closeClient();
    // Refuses every further connection (the open ones stay).
    void stopListening();
    // Takes connections again on the same port (false when the port was taken meanwhile).
    bool resumeListening();

    // Answers the join road for this class from now on (see ClassroomSession).
    void serveClass(const ClassroomScenario& scenario = ClassroomScenario::standardClass());
    ClassroomSession* session() { return session_.get(); }
    // Adds steps the server takes on its own; a script's class is served as well.
    void addStep(const ClassroomScriptStep& step);
    void runScript(const ClassroomScript& script);

    // Runs for every received frame, after the class's answers and the steps it triggers.
    std::function<void(const ReceivedFrame&)> onFrame;

signals:
    void frameReceived(int index);
    void clientClosed(int connection);

private:
    struct PendingStep {
        ClassroomScriptStep step;
        int seen = 0;
        bool done = false;
    };
    struct Connection {
        QPointer<QTcpSocket> socket;
        ClassroomFrameReader reader;
    };

    void onNewConnection();
    void onReadyRead(int connection);
    void handle(const ReceivedFrame& frame);
    void trigger(PendingStep& pending, int connection);
    void fire(const ClassroomScriptStep& step, int connection);
    void write(const ClassroomOutgoing& out);

    QTcpServer* server_;
    QPointer<QTcpSocket> client_;
    int connections_ = 0;
    quint16 port_ = 0; // kept while not listening
    QList<ReceivedFrame> frames_;
    QHash<int, std::shared_ptr<Connection>> open_;
    std::unique_ptr<ClassroomSession> session_;
    QList<PendingStep> steps_;
};

} // namespace vexa::test
