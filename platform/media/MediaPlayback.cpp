#include "platform/media/MediaPlayback.h"

#include "platform/media/AudioTagDecoder.h"
#include "platform/media/EchoReference.h"
#include "platform/media/GlobalVolume.h"
#include "platform/media/VideoTagDecoder.h"

#include <QVideoSink>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <cmath>

namespace vexa::platform::media {

MediaPlayback::MediaPlayback(std::unique_ptr<IAudioOutput> output)
    : output_(std::move(output))
    , audio_(std::make_unique<AudioTagDecoder>())
    , video_(std::make_unique<VideoTagDecoder>())
    , worker_(new QObject) {
    thread_.setObjectName(QStringLiteral("media-decode"));
    worker_->moveToThread(&thread_);
    thread_.start();
}

MediaPlayback::~MediaPlayback() {
    // The output was made on the worker thread; it goes there too.
    QMetaObject::invokeMethod(
        worker_, [this] { output_.reset(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    delete worker_;
    auto* swr = static_cast<SwrContext*>(echoSwr_);
    swr_free(&swr);
}

void MediaPlayback::pushAudio(quint32 timestamp, const QByteArray& tag) {
    audioBytes_ += tag.size();
    if (firstAudioMs_ < 0) firstAudioMs_ = timestamp;
    lastAudioMs_ = timestamp;
    QMetaObject::invokeMethod(
        worker_, [this, tag] { decodeAudio(tag); }, Qt::QueuedConnection);
}

void MediaPlayback::pushVideo(quint32, const QByteArray& tag) {
    if (!receiveVideo_) return;
    QMetaObject::invokeMethod(
        worker_, [this, tag] { decodeVideo(tag); }, Qt::QueuedConnection);
}

void MediaPlayback::resetAudio() {
    QMetaObject::invokeMethod(
        worker_,
        [this] {
            if (output_) output_->reset();
        },
        Qt::QueuedConnection);
}

void MediaPlayback::reportError(const QString& text, std::atomic<bool>& reported) {
    // One report per run of failures: a broken stream would otherwise flood the main loop.
    if (reported.exchange(true)) return;
    QMetaObject::invokeMethod(
        &main_,
        [this, text] {
            if (errorListener_) errorListener_(text);
        },
        Qt::QueuedConnection);
}

void MediaPlayback::decodeAudio(const QByteArray& tag) {
    AudioTagDecoder::Output out;
    if (!audio_->decode(tag, out)) {
        reportError(audio_->error(), audioErrorReported_);
        return;
    }
    audioErrorReported_ = false;
    if (out.samples == 0) return;
    samplesDecoded_ += out.samples;
    const double gain = volume_.load() * GlobalVolume::volume();
    if (gain < 0.999) {
        auto* s = reinterpret_cast<qint16*>(out.pcm.data());
        const qsizetype n = out.pcm.size() / 2;
        for (qsizetype i = 0; i < n; ++i)
            s[i] = qint16(std::lround(s[i] * gain));
    }
    if (EchoReference::active()) feedEcho(out.pcm, out.sampleRate, out.channels);
    if (output_) output_->write(out.pcm, out.sampleRate, out.channels);
}

void MediaPlayback::feedEcho(const QByteArray& pcm, int rate, int channels) {
    auto* swr = static_cast<SwrContext*>(echoSwr_);
    if (!swr || echoRate_ != rate || echoChannels_ != channels) {
        swr_free(&swr);
        AVChannelLayout in, mono = AV_CHANNEL_LAYOUT_MONO;
        av_channel_layout_default(&in, channels);
        if (swr_alloc_set_opts2(&swr, &mono, AV_SAMPLE_FMT_S16, 16000, &in, AV_SAMPLE_FMT_S16, rate, 0,
                                nullptr) < 0 ||
            swr_init(swr) < 0) {
            swr_free(&swr);
        }
        echoSwr_ = swr;
        echoRate_ = rate;
        echoChannels_ = channels;
        if (!swr) return;
    }
    const int inSamples = int(pcm.size() / 2 / channels);
    QByteArray mono(qsizetype(swr_get_out_samples(swr, inSamples)) * 2, '\0');
    auto* dst = reinterpret_cast<uint8_t*>(mono.data());
    const auto* src = reinterpret_cast<const uint8_t*>(pcm.constData());
    const int got = swr_convert(swr, &dst, int(mono.size() / 2), &src, inSamples);
    if (got > 0) EchoReference::feed(reinterpret_cast<const qint16*>(mono.constData()), got);
}

void MediaPlayback::decodeVideo(const QByteArray& tag) {
    if (!receiveVideo_) return;
    QList<QVideoFrame> frames;
    if (!video_->decode(tag, frames)) {
        reportError(video_->error(), videoErrorReported_);
        return;
    }
    videoErrorReported_ = false;
    for (const QVideoFrame& f : std::as_const(frames)) {
        ++framesDecoded_;
        const QSize size = f.size();
        const bool changed = size.width() != width_ || size.height() != height_;
        width_ = size.width();
        height_ = size.height();
        QMetaObject::invokeMethod(
            &main_,
            [this, f, changed, size] {
                if (changed && dimensionListener_) dimensionListener_(size);
                if (sink_) sink_->setVideoFrame(f);
            },
            Qt::QueuedConnection);
    }
}

LiveStreamInfo MediaPlayback::info() const {
    LiveStreamInfo i;
    i.audioSamplesDecoded = samplesDecoded_;
    i.videoFramesDecoded = framesDecoded_;
    i.videoSize = QSize(width_, height_);
    const qint64 span = lastAudioMs_ - firstAudioMs_;
    if (firstAudioMs_ >= 0 && span > 0) i.audioBytesPerSecond = double(audioBytes_) * 1000.0 / double(span);
    return i;
}

} // namespace vexa::platform::media
