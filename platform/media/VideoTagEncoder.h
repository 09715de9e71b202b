#pragma once

#include "platform/media/ICamera.h"

#include <QByteArray>
#include <QList>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace vexa::platform::media {

// Encodes camera pictures into FLV video tags: Sorenson H.263 by default, H.264 when a profile is
// given. The encoder is (re)opened when the picture size or the settings change.
class VideoTagEncoder {
public:
    VideoTagEncoder(QString h264Profile, QString h264Level);
    ~VideoTagEncoder();
    VideoTagEncoder(const VideoTagEncoder&) = delete;
    VideoTagEncoder& operator=(const VideoTagEncoder&) = delete;

    struct Packet {
        quint32 timestamp;
        QByteArray tag;
    };
    QList<Packet> encode(const QVideoFrame& frame, const CameraSettings& settings, quint32 timestamp);
    QString error() const { return error_; }

private:
    bool open(int width, int height, const CameraSettings& settings);
    bool fill(const QVideoFrame& frame);

    QString profile_, level_;
    AVCodecContext* ctx_ = nullptr;
    AVFrame* picture_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* sws_ = nullptr;
    CameraSettings opened_;
    bool sentConfig_ = false;
    qint64 pts_ = 0;
    QString error_;
};

} // namespace vexa::platform::media
