#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QTcpServer;
class QTcpSocket;

namespace vexa::test {

// One frame the scripted server received, cut by its own reader.
struct ReceivedFrame {
    int connection = 0; // 1 for the first accepted connection
    int len = 0, magic = 0, protocolType = 0, appModule = 0, commandType = 0;
    QByteArray payload;
    QByteArray whole; // header and payload as they arrived
};

// A classroom server on 127.0.0.1 with a free port, driven by the test: it records every frame each
// connection sends and writes whatever the test (or its onFrame script) tells it to. It stops with
// the object.
class ScriptedClassroomServer : public QObject {
    Q_OBJECT
public:
    ScriptedClassroomServer();
    ~ScriptedClassroomServer() override;

    quint16 port() const;
    int connectionCount() const { return connections_; }
    bool clientConnected() const;
    const QList<ReceivedFrame>& frames() const { return frames_; }

    // To the latest connection.
    void send(const QByteArray& bytes);
    void closeClient();

    // Runs for every received frame (to answer it).
    std::function<void(const ReceivedFrame&)> onFrame;

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket, int connection);

    QTcpServer* server_;
    QPointer<QTcpSocket> client_;
    int connections_ = 0;
    QList<ReceivedFrame> frames_;
    QHash<QTcpSocket*, QByteArray> pending_;
};

} // namespace vexa::test
