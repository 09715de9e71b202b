/*
 * Carries camera pictures over two thread hops: the frame listener stamps a picture and queues it
 * to the worker, which encodes it and queues the tags to the main context, where send runs. The
 * timestamp is taken on arrival, so time spent waiting does not shift it.
 */
#include "platform/media/VideoPublisher.h"

#include "platform/media/ICamera.h"
#include "platform/media/VideoTagEncoder.h"

namespace vexa::platform::media {

VideoPublisher::VideoPublisher(ICamera* camera, const QString& h264Profile, const QString& h264Level,
                               QObject* mainContext, Send send)
    : camera_(camera)
    , mainContext_(mainContext)
    , send_(std::move(send))
    , encoder_(std::make_unique<VideoTagEncoder>(h264Profile, h264Level))
    , worker_(new QObject) {
    thread_.setObjectName(QStringLiteral("media-cam"));
    worker_->moveToThread(&thread_);
    thread_.start();
    clock_.start();
    listenerId_ = camera_->addFrameListener([this](const QVideoFrame& frame) {
        // A slow encoder skips pictures instead of queueing without bound.
        if (queued_ > 2) return;
        // Counts waiting pictures, not the one being encoded: with three waiting, the next is
        // skipped.
        ++queued_;
        const auto ts = quint32(clock_.elapsed());
        QMetaObject::invokeMethod(
            worker_,
            [this, frame, ts] {
                --queued_;
                const auto packets = encoder_->encode(frame, camera_->settings(), ts);
                if (packets.isEmpty()) return;
                packets_ += packets.size();
                // The lambda owns copies of send and the packets, since the publisher may be gone
                // when it runs.
                QMetaObject::invokeMethod(
                    mainContext_,
                    [send = send_, packets] {
                        for (const auto& p : packets)
                            send(p.timestamp, p.tag);
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    });
}

VideoPublisher::~VideoPublisher() {
    // Stop new pictures first, then join the thread: its queued lambdas use this object and
    // worker_.
    camera_->removeFrameListener(listenerId_);
    thread_.quit();
    thread_.wait();
    delete worker_;
}

} // namespace vexa::platform::media
