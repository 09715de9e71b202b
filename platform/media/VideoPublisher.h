#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace vexa::platform::media {

class ICamera;
class VideoTagEncoder;

// Publishes a camera: pictures are encoded on a worker thread of their own and each FLV video tag
// is handed to `send` queued on the main thread (through `mainContext`).
class VideoPublisher {
public:
    using Send = std::function<void(quint32 timestamp, const QByteArray& tag)>;
    VideoPublisher(ICamera* camera, const QString& h264Profile, const QString& h264Level,
                   QObject* mainContext, Send send);
    ~VideoPublisher();

    qint64 packetsSent() const { return packets_; }

private:
    ICamera* camera_;
    QObject* mainContext_;
    Send send_;
    std::unique_ptr<VideoTagEncoder> encoder_;
    QThread thread_;
    QObject* worker_;
    int listenerId_ = 0;
    QElapsedTimer clock_;
    std::atomic<int> queued_{0};
    std::atomic<qint64> packets_{0};
};

} // namespace vexa::platform::media
