/*
 * Runs the scripted class over local TCP connections. Bytes from a socket go through that
 * connection's reader, and each complete frame is recorded, answered by the session, matched
 * against the script steps and then reported to the test. Connections are numbered from 1 in order
 * of arrival, and 0 as a target means all of them. Everything happens in Qt's event loop, so the
 * test has to keep it running.
 */
#include "support/classroom/ScriptedClassroomServer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace vexa::test {

// The outcome of listen() is not returned here; listening() tells it. With port 0 the system picks
// a free one, which port() then gives.
ScriptedClassroomServer::ScriptedClassroomServer(quint16 port)
    : server_(new QTcpServer(this)) {
    connect(server_, &QTcpServer::newConnection, this, &ScriptedClassroomServer::onNewConnection);
    server_->listen(QHostAddress::LocalHost, port);
}

ScriptedClassroomServer::~ScriptedClassroomServer() {
    // The sockets go first, while the connection table their handlers touch still exists.
    for (const auto& c : open_)
        if (c->socket) {
            // Deleting a connected socket can emit disconnected, whose handler removes the entry
            // from the table this loop is walking, so the handlers are cut off first.
            c->socket->disconnect(this);
            delete c->socket.data();
        }
    open_.clear();
    server_->close();
}

bool ScriptedClassroomServer::listening() const {
    return server_->isListening();
}

quint16 ScriptedClassroomServer::port() const {
    // While listening is stopped, this gives the port that stopListening() kept.
    return server_->isListening() ? server_->serverPort() : port_;
}

bool ScriptedClassroomServer::clientConnected() const {
    return client_ && client_->state() == QAbstractSocket::ConnectedState;
}

QStringList ScriptedClassroomServer::commands() const {
    QStringList out;
    for (const auto& f : frames_)
        out << QStringLiteral("%1/%2").arg(f.appModule).arg(f.commandType);
    return out;
}

QList<ReceivedFrame> ScriptedClassroomServer::framesOf(int module, int command) const {
    QList<ReceivedFrame> out;
    for (const auto& f : frames_)
        if (f.appModule == module && f.commandType == command) out << f;
    return out;
}

// A new session starts without logins, drawings or votes. The recorded frames and the steps stay.
void ScriptedClassroomServer::serveClass(const ClassroomScenario& scenario) {
    session_ = std::make_unique<ClassroomSession>(scenario);
}

void ScriptedClassroomServer::addStep(const ClassroomScriptStep& step) {
    // Appended before the trigger, which has to mark the stored step as done and not a copy.
    steps_.append({step});
    // A step that counts from the first connection starts at once when a client is already there.
    if (step.afterModule == 0 && connections_ > 0) trigger(steps_.last(), connections_);
}

void ScriptedClassroomServer::runScript(const ClassroomScript& script) {
    // The class goes first, because a step without delay may fire inside addStep() and builds its
    // frames from it.
    serveClass(script.scenario);
    for (const auto& step : script.steps)
        addStep(step);
}

void ScriptedClassroomServer::onNewConnection() {
    while (QTcpSocket* s = server_->nextPendingConnection()) {
        s->setParent(this);
        // Numbers are not reused after a close, so a late step cannot reach a newer client by
        // mistake.
        const int connection = ++connections_;
        client_ = s;
        auto c = std::make_shared<Connection>();
        c->socket = s;
        open_.insert(connection, c);
        // The handler captures the number and looks the connection up on each call, so it finds
        // nothing once the entry is gone.
        connect(s, &QTcpSocket::readyRead, this, [this, connection] { onReadyRead(connection); });
        connect(s, &QTcpSocket::disconnected, this, [this, s, connection] {
            open_.remove(connection);
            // Deletion waits for the event loop, since the socket is still emitting this signal.
            s->deleteLater();
            emit clientClosed(connection);
        });
        // Steps without a trigger start with the first connection only; a client that reconnects
        // does not start them again.
        if (connection == 1)
            for (auto& pending : steps_)
                if (pending.step.afterModule == 0) trigger(pending, connection);
    }
}

void ScriptedClassroomServer::onReadyRead(int connection) {
    // The shared pointer keeps the reader alive to the end of this call, even if handling a frame
    // closes the connection and removes its table entry.
    const auto c = open_.value(connection);
    if (!c || !c->socket) return;
    const QList<ReceivedFrame> frames = c->reader.feed(c->socket->readAll());
    for (ReceivedFrame f : frames) {
        f.connection = connection;
        handle(f);
    }
    // A header that can never complete: nothing more of this connection can be read.
    if (c->reader.broken() && c->socket) c->socket->abort();
}

void ScriptedClassroomServer::handle(const ReceivedFrame& f) {
    frames_.append(f);
    // The session answers before the steps are looked at, so a step without delay writes behind
    // the normal answer and sees the class as the request left it.
    if (session_)
        for (const auto& out : session_->answer(f))
            write(out);
    for (auto& pending : steps_) {
        if (pending.done || pending.step.afterModule == 0) continue;
        if (pending.step.afterModule != f.appModule || pending.step.afterCommand != f.commandType) continue;
        // With an occurrence of 2, the first matching frame only counts and the second triggers.
        // The step is then done and later matches are passed over.
        if (++pending.seen == pending.step.occurrence) trigger(pending, f.connection);
    }
    emit frameReceived(int(frames_.size()) - 1);
    if (onFrame) onFrame(f);
}

void ScriptedClassroomServer::trigger(PendingStep& pending, int connection) {
    // Marked when it is triggered, not when it fires, so a frame that arrives during the delay
    // cannot start the step twice.
    pending.done = true;
    // A copy, because steps_ may grow and move its elements before the timer runs out.
    const ClassroomScriptStep step = pending.step;
    if (step.delayMs <= 0)
        fire(step, connection);
    else
        QTimer::singleShot(step.delayMs, this, [this, step, connection] { fire(step, connection); });
}

void ScriptedClassroomServer::fire(const ClassroomScriptStep& step, int connection) {
    const int target = step.toAll ? 0 : connection;
    if (step.close) {
        if (target == 0) {
            // A socket may go at once, which edits the table: walk a copy.
            for (const auto& c : QList(open_.values()))
                if (c->socket) c->socket->disconnectFromHost();
        } else if (const auto c = open_.value(target); c && c->socket) {
            c->socket->disconnectFromHost();
        }
        return;
    }
    if (!step.frames) return;
    // Without a served class the frames are built against an empty one, so items that name a user
    // or room cannot be built, while plain values and hex can.
    static const ClassroomScenario none;
    write({target, step.frames(session_ ? session_->scenario() : none)});
}

void ScriptedClassroomServer::write(const ClassroomOutgoing& out) {
    if (out.connection == 0)
        sendToAll(out.bytes);
    else
        sendTo(out.connection, out.bytes);
}

void ScriptedClassroomServer::send(const QByteArray& bytes) {
    if (!client_) return;
    client_->write(bytes);
    client_->flush();
}

// A connection that has closed meanwhile is passed over silently, as can happen when a delayed
// step fires after its client has left.
void ScriptedClassroomServer::sendTo(int connection, const QByteArray& bytes) {
    const auto c = open_.value(connection);
    if (!c || !c->socket) return;
    c->socket->write(bytes);
    c->socket->flush();
}

void ScriptedClassroomServer::sendToAll(const QByteArray& bytes) {
    for (const auto& c : open_)
        if (c->socket) {
            c->socket->write(bytes);
            c->socket->flush();
        }
}

void ScriptedClassroomServer::closeClient() {
    if (client_) client_->disconnectFromHost();
}

void ScriptedClassroomServer::stopListening() {
    // Read before closing, since a closed server reports port 0. Clients already connected stay
    // connected.
    port_ = server_->serverPort();
    server_->close();
}

// Takes the same port again, so a client can reconnect to the address it knows. False means the
// port could not be had.
bool ScriptedClassroomServer::resumeListening() {
    return server_->isListening() || server_->listen(QHostAddress::LocalHost, port_);
}

} // namespace vexa::test
