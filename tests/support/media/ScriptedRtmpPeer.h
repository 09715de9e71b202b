#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QVariant>

#include <functional>

class QTcpSocket;

namespace vexa::test {

// An AMF0 object whose keys keep their order (a QVariantMap would sort them).
struct PeerObject {
    QList<QPair<QString, QVariant>> properties;
};

// One message as the peer saw it from the client.
struct PeerMessage {
    quint8 type = 0;
    quint32 streamId = 0;
    quint32 timestamp = 0;
    QByteArray payload;
    // For commands: the decoded values (name, transaction, command object, arguments).
    QVariantList values;
    QString command() const { return values.value(0).toString(); }
};

class ScriptedRtmpPeer;

// One client connection of the peer.
class PeerClient : public QObject {
    Q_OBJECT
public:
    PeerClient(ScriptedRtmpPeer* peer, QTcpSocket* socket);

    // Writers of our own, kept apart from the client's codec so one does not vouch for the other.
    void sendCommand(quint32 streamId, const QVariantList& values);
    void sendData(quint32 streamId, const QVariantList& values);
    void sendResult(double txn, const QVariantList& rest);
    void sendError(double txn, const QVariantList& rest);
    void sendStatus(quint32 streamId, const QString& code, const QString& level, const QString& description);
    void sendControl(quint8 type, quint32 value);
    void sendUserControl(quint16 event, const QByteArray& data);
    void sendMedia(quint8 type, quint32 streamId, quint32 timestamp, const QByteArray& payload);
    void setOutChunkSize(quint32 size);
    void drop();

    QList<PeerMessage> messages;
    bool handshakeDone = false;

private:
    void onReadyRead();
    void parse();
    void writeMessage(quint32 csid, quint8 type, quint32 streamId, quint32 timestamp,
                      const QByteArray& payload);

    ScriptedRtmpPeer* peer_;
    QTcpSocket* socket_;
    QByteArray in_;
    quint32 inChunkSize_ = 128;
    quint32 outChunkSize_ = 128;
    struct ChunkState {
        quint32 timestamp = 0, length = 0, streamId = 0;
        quint8 type = 0;
        QByteArray partial;
    };
    QHash<quint32, ChunkState> chunks_;
};

// A scripted RTMP server on 127.0.0.1 and a free port. By default it accepts the connect command,
// makes stream 1 and answers play and publish with their start notices; `script` runs first for
// every command and, by returning true, takes over the answer.
class ScriptedRtmpPeer : public QObject {
    Q_OBJECT
public:
    using Script = std::function<bool(PeerClient* client, const PeerMessage& command)>;

    ScriptedRtmpPeer();
    quint16 port() const { return server_.serverPort(); }
    QString uri(const QString& app = QStringLiteral("live")) const;

    Script script;
    bool answerHandshake = true;
    // The peer's chunk size for what it sends after the connect command; small values force
    // messages over several chunks.
    quint32 chunkSize = 128;
    QList<PeerClient*> clients;

    // Every message of every client, in arrival order.
    QList<PeerMessage> all() const;
    QList<PeerMessage> commands(const QString& name) const;

    static QByteArray amf0(const QVariantList& values);
    // Keys in the given order (QVariantMap would sort them).
    static QVariant object(const QList<QPair<QString, QVariant>>& properties);

    // The default answer to a command, for scripts that add to it.
    void answer(PeerClient* client, const PeerMessage& m);

signals:
    void messageArrived();

private:
    friend class PeerClient;
    QTcpServer server_;
};

} // namespace vexa::test

Q_DECLARE_METATYPE(vexa::test::PeerObject)
