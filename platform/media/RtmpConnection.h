#pragma once

#include "platform/ITimerService.h"
#include "platform/media/IMediaConnection.h"
#include "platform/media/RtmpAddress.h"

#include <QObject>
#include <QPointer>

namespace vexa::platform::media {

class IMediaDevices;
class RtmpSession;
class RtmpLiveStream;

// A named media connection over RTMP. Its own session carries the connect command, the server's
// connection notices and its calls; every stream made on it runs on an RTMP session of its own to
// the same address (a server may give one TCP connection a single stream id), and the loss of any
// of them closes the whole connection with one notice. Notices reach the listeners queued, on a later
// turn of the main loop, so a listener may close or drop the connection.
class RtmpConnection final : public IMediaConnection {
public:
    RtmpConnection(ITimerService& timers, IMediaDevices* devices, int timeoutMs);
    ~RtmpConnection() override;

    void connect(const QString& uri) override;
    bool connected() const override { return state_ == State::Connected; }
    QString uri() const override { return uri_; }
    void close() override;
    void setStatusListener(StatusListener listener) override { statusListener_ = std::move(listener); }
    void setErrorListener(ErrorListener listener) override { errorListener_ = std::move(listener); }
    void setCallReceiver(CallReceiver receiver) override { callReceiver_ = std::move(receiver); }
    std::unique_ptr<ILiveStream> createStream() override;

    // For the streams made on it.
    const RtmpAddress& address() const { return address_; }
    ITimerService& timers() const { return timers_; }
    int timeoutMs() const { return timeoutMs_; }
    IMediaDevices* devices() const { return devices_; }
    void linkLost(const QString& why);
    void forget(RtmpLiveStream* stream);

private:
    enum class State { Idle, Connecting, Connected, Closed };
    void onStatus(const ConnectionNotice& notice);
    void post(const ConnectionNotice& notice);
    void postError(const MediaError& error);
    void dropSession();

    ITimerService& timers_;
    IMediaDevices* devices_;
    int timeoutMs_;
    State state_ = State::Idle;
    QString uri_;
    RtmpAddress address_;
    QPointer<RtmpSession> session_;
    QList<RtmpLiveStream*> streams_;
    StatusListener statusListener_;
    ErrorListener errorListener_;
    CallReceiver callReceiver_;
    // Queued notices are bound to this object and to the attempt they belong to: a notice of an
    // earlier attempt, or one posted before the connection went away, is never delivered.
    QObject context_;
    int attempt_ = 0;
};

} // namespace vexa::platform::media
