#include "support/classroom/ScriptedClassroomServer.h"

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>

namespace vexa::test {

namespace {
qint64 be(const QByteArray& b, int at, int n) {
    qint64 v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}
} // namespace

ScriptedClassroomServer::ScriptedClassroomServer()
    : server_(new QTcpServer(this)) {
    connect(server_, &QTcpServer::newConnection, this, &ScriptedClassroomServer::onNewConnection);
    server_->listen(QHostAddress::LocalHost, 0);
}

ScriptedClassroomServer::~ScriptedClassroomServer() {
    server_->close();
}

quint16 ScriptedClassroomServer::port() const {
    return server_->serverPort();
}

bool ScriptedClassroomServer::clientConnected() const {
    return client_ && client_->state() == QAbstractSocket::ConnectedState;
}

void ScriptedClassroomServer::onNewConnection() {
    while (QTcpSocket* s = server_->nextPendingConnection()) {
        s->setParent(this);
        const int connection = ++connections_;
        client_ = s;
        connect(s, &QTcpSocket::readyRead, this, [this, s, connection] { onReadyRead(s, connection); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }
}

void ScriptedClassroomServer::onReadyRead(QTcpSocket* socket, int connection) {
    QByteArray& buf = pending_[socket];
    buf.append(socket->readAll());
    while (buf.size() >= 10) {
        const int len = int(qint32(be(buf, 0, 4)));
        if (len < 0 || buf.size() < 10 + len) break;
        ReceivedFrame f;
        f.connection = connection;
        f.len = len;
        f.magic = int(qint8(buf.at(4)));
        f.protocolType = int(qint8(buf.at(5)));
        f.appModule = int(qint16(be(buf, 6, 2)));
        f.commandType = int(qint16(be(buf, 8, 2)));
        f.whole = buf.left(10 + len);
        f.payload = f.whole.mid(10);
        buf.remove(0, 10 + len);
        frames_.append(f);
        if (onFrame) onFrame(f);
    }
}

void ScriptedClassroomServer::send(const QByteArray& bytes) {
    if (!client_) return;
    client_->write(bytes);
    client_->flush();
}

void ScriptedClassroomServer::closeClient() {
    if (client_) client_->disconnectFromHost();
}

} // namespace vexa::test
