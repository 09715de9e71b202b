#pragma once

#include <QByteArray>
#include <QString>

struct AVCodecContext;
struct AVFrame;
struct AVBufferRef;
struct AVPacket;
struct SwrContext;

namespace vexa::platform::media {

// Decodes the body of FLV audio tags (Speex, Nellymoser, AAC, MP3, PCM, G.711) with libavcodec into
// signed 16-bit interleaved samples at the stream's own rate. Not thread-safe: one thread uses it.
// Virtual so a test can stand in a decoder slower than real time.
class AudioTagDecoder {
public:
    AudioTagDecoder();
    virtual ~AudioTagDecoder();
    AudioTagDecoder(const AudioTagDecoder&) = delete;
    AudioTagDecoder& operator=(const AudioTagDecoder&) = delete;

    struct Output {
        QByteArray pcm; // s16 interleaved
        int sampleRate = 0;
        int channels = 0;
        int samples = 0; // per channel
    };
    // False, with the reason in error(), when the tag cannot be decoded; a header-only tag (the AAC
    // configuration) gives true and no samples.
    virtual bool decode(const QByteArray& tag, Output& out);
    QString error() const { return error_; }
    int codecId() const { return soundFormat_; }

private:
    bool open(int codecId, int sampleRate, int channels, const QByteArray& extradata);
    void closeCodec();
    bool convert(Output& out);

    AVCodecContext* ctx_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVBufferRef* packetBuffer_ = nullptr; // reused while the decoder holds no reference to it
    AVFrame* frame_ = nullptr;
    SwrContext* swr_ = nullptr;
    int swrRate_ = 0, swrChannels_ = 0, swrFormat_ = -1;
    int soundFormat_ = -1;
    int rate_ = 0, channels_ = 0;
    QString error_;
};

} // namespace vexa::platform::media
