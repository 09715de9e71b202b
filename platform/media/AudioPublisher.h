#pragma once

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace vexa::platform::media {

class EchoReference;
class IMicrophone;
class SpeexVoiceEncoder;

// Publishes a microphone: captured frames are encoded on a worker thread of their own and each
// FLV audio tag is handed to `send` queued on the main thread (through `mainContext`). The echo
// canceller works against `echo`, what the application plays (none: silence).
class AudioPublisher {
public:
    using Send = std::function<void(quint32 timestamp, const QByteArray& tag)>;
    AudioPublisher(IMicrophone* microphone, QObject* mainContext, Send send, EchoReference* echo = nullptr);
    ~AudioPublisher();

    qint64 packetsSent() const { return packets_; }

private:
    void encode(const QByteArray& pcm);

    IMicrophone* microphone_;
    QObject* mainContext_;
    Send send_;
    std::unique_ptr<SpeexVoiceEncoder> encoder_;
    QThread thread_;
    QObject* worker_;
    int listenerId_ = 0;
    std::atomic<qint64> packets_{0};
};

} // namespace vexa::platform::media
