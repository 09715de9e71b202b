#pragma once

#include "platform/ITimerService.h"
#include "platform/media/MediaNotices.h"
#include "platform/media/RtmpAddress.h"
#include "platform/media/RtmpChunkReader.h"
#include "platform/media/RtmpChunkWriter.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <functional>

class QTcpSocket;

namespace vexa::platform::media {

// One RTMP session over one TCP connection: the handshake, both chunk directions, the protocol
// control and user control messages, and the AMF0 commands. Runs on the thread it lives on (the main
// loop) and never blocks: every step follows a socket notice or the time-out.
//
// The owner hears the outcome of the connect command, the server's later connection notices and
// the link's loss through `status`. Callbacks may close the session but must not delete it; delete
// it with deleteLater().
class RtmpSession final : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Opening, Handshake, Connecting, Connected, Closed };

    struct Listener {
        std::function<void(const ConnectionNotice&)> status;
        std::function<void(const MediaError&)> error;
        // Calls of the server on stream 0 other than replies and notices.
        std::function<void(const QString& method, const QVariantList& args)> call;
        std::function<void(quint32 streamId, const QVariantMap& info)> streamStatus;
        // Data messages: "onMetaData", "onPlayStatus", ... with the values after the name.
        std::function<void(quint32 streamId, const QString& name, const QVariantList& args)> streamData;
        std::function<void(const RtmpMessage& message)> media;
        std::function<void(quint32 streamId, quint16 event)> streamEvent;
    };
    // ok is false for "_error"; args are the values after the transaction id.
    using Reply = std::function<void(bool ok, const QVariantList& args)>;

    RtmpSession(ITimerService& timers, int timeoutMs, QObject* parent = nullptr);
    ~RtmpSession() override;

    void setListener(Listener listener) { listener_ = std::move(listener); }
    // Starts TCP, the handshake and the connect command. The time-out covers all three.
    void open(const RtmpAddress& address);
    // Drops the link without a notice. With `flush`, what is written still goes out first (a last
    // deleteStream); the socket then closes on its own.
    void close(bool flush = false);
    State state() const { return state_; }
    bool connected() const { return state_ == State::Connected; }

    // A command on stream 0 with its own transaction; the reply comes to `reply`.
    void call(const QString& command, const QVariantList& args, Reply reply = {});
    // A command on a message stream (play, publish, pause, ...): transaction 0, null command object.
    void streamCommand(quint32 streamId, const QString& command, const QVariantList& args);
    void sendMedia(quint8 type, quint32 streamId, quint32 timestamp, const QByteArray& payload);
    void sendData(quint32 streamId, const QByteArray& amf0);
    void sendUserControl(quint16 event, const QByteArray& data);

    qint64 bytesIn() const { return bytesIn_; }
    qint64 bytesOut() const { return bytesOut_; }

    static constexpr int kHandshakeSize = 1536;
    static constexpr quint32 kOutChunkSize = 4096;

private:
    void onConnected();
    void onReadyRead();
    void onSocketGone(const QString& why, bool isError);
    void onTimeout();
    void finishHandshake();
    void sendConnect();
    void handle(const RtmpMessage& m);
    void handleCommand(const RtmpMessage& m, const QVariantList& values);
    void handleData(const RtmpMessage& m, const QVariantList& values);
    void handleUserControl(const RtmpMessage& m);
    void handleAggregate(const RtmpMessage& m);
    void failConnect(const ConnectionNotice& notice);
    void send(const RtmpMessage& m);
    void sendControl(quint8 type, quint32 value);
    void maybeAcknowledge();
    void stopTimer();
    void dropSocket(bool flush = false);

    ITimerService& timers_;
    int timeoutMs_;
    int timerId_ = 0;
    State state_ = State::Idle;
    RtmpAddress address_;
    QTcpSocket* socket_ = nullptr;
    QByteArray handshake_;
    RtmpChunkReader reader_;
    RtmpChunkWriter writer_;
    Listener listener_;
    QHash<double, Reply> replies_;
    double nextTransaction_ = 2; // 1 is the connect command
    qint64 bytesIn_ = 0;
    qint64 bytesOut_ = 0;
    qint64 lastAck_ = 0;
    quint32 windowAck_ = 2500000;
    quint32 sentWindow_ = 0;
};

} // namespace vexa::platform::media
