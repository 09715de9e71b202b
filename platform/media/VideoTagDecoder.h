#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVideoFrame>

struct AVCodecContext;
struct AVFrame;
struct AVBufferRef;
struct AVPacket;
struct SwsContext;

namespace vexa::platform::media {

// Decodes the body of FLV video tags (H.264 and Sorenson H.263) with libavcodec into YUV 4:2:0
// frames. Not thread-safe: one thread uses it. Virtual so a test can stand in a slow decoder.
class VideoTagDecoder {
public:
    VideoTagDecoder();
    virtual ~VideoTagDecoder();
    VideoTagDecoder(const VideoTagDecoder&) = delete;
    VideoTagDecoder& operator=(const VideoTagDecoder&) = delete;

    // Appends the decoded pictures; false, with the reason in error(), when the tag cannot be decoded.
    virtual bool decode(const QByteArray& tag, QList<QVideoFrame>& out);
    QString error() const { return error_; }

    // The largest side of a picture shown; a larger one fails its tag (a screen of 8K fits).
    static constexpr int MAX_SIDE = 8192;

private:
    bool open(int codecId, const QByteArray& extradata);
    QVideoFrame toVideoFrame();

    AVCodecContext* ctx_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVBufferRef* packetBuffer_ = nullptr; // reused while the decoder holds no reference to it
    AVFrame* frame_ = nullptr;
    SwsContext* sws_ = nullptr;
    int flvCodec_ = -1;
    QString error_;
};

} // namespace vexa::platform::media
