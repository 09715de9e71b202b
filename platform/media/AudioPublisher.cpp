#include "platform/media/AudioPublisher.h"

#include "platform/media/IMicrophone.h"
#include "platform/media/SpeexVoiceEncoder.h"

#include <QPointer>

namespace vexa::platform::media {

AudioPublisher::AudioPublisher(IMicrophone* microphone, QObject* mainContext, Send send, EchoReference* echo)
    : microphone_(microphone)
    , mainContext_(mainContext)
    , send_(std::move(send))
    , encoder_(std::make_unique<SpeexVoiceEncoder>(echo))
    , worker_(new QObject) {
    thread_.setObjectName(QStringLiteral("media-mic"));
    worker_->moveToThread(&thread_);
    thread_.start();
    listenerId_ = microphone_->addFrameListener([this](const QByteArray& pcm) {
        QMetaObject::invokeMethod(
            worker_, [this, pcm] { encode(pcm); }, Qt::QueuedConnection);
    });
}

AudioPublisher::~AudioPublisher() {
    // After this returns the microphone calls us no more; then the worker drains and stops.
    microphone_->removeFrameListener(listenerId_);
    thread_.quit();
    thread_.wait();
    delete worker_;
}

void AudioPublisher::encode(const QByteArray& pcm) {
    // The settings may change while we publish (gain, quality, noise level).
    encoder_->apply(microphone_->settings());
    const auto packets = encoder_->encode(pcm);
    if (packets.isEmpty()) return;
    packets_ += packets.size();
    QMetaObject::invokeMethod(
        mainContext_,
        [send = send_, packets] {
            for (const auto& p : packets)
                send(p.timestamp, p.tag);
        },
        Qt::QueuedConnection);
}

} // namespace vexa::platform::media
