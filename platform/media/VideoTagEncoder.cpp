/*
 * Turns camera pictures into FLV tags in three steps: open the encoder when size or settings
 * differ from the last ones, scale the picture into a reused YUV420P frame, then encode it and
 * wrap the packets. For H.264 a configuration tag goes ahead of the first picture after every
 * opening, and Annex B data is rewritten with length prefixes. A picture that fails on the way
 * gives no picture tag, and the next call starts again from whatever state is left.
 */
#include "platform/media/VideoTagEncoder.h"

#include <QVideoFrameFormat>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <cstring>

namespace vexa::platform::media {

namespace {
AVPixelFormat avFormatOf(QVideoFrameFormat::PixelFormat f) {
    switch (f) {
    case QVideoFrameFormat::Format_YUV420P:
        return AV_PIX_FMT_YUV420P;
    case QVideoFrameFormat::Format_NV12:
        return AV_PIX_FMT_NV12;
    case QVideoFrameFormat::Format_NV21:
        return AV_PIX_FMT_NV21;
    case QVideoFrameFormat::Format_YUYV:
        return AV_PIX_FMT_YUYV422;
    case QVideoFrameFormat::Format_UYVY:
        return AV_PIX_FMT_UYVY422;
    case QVideoFrameFormat::Format_ARGB8888:
    // The conversion to YUV420P carries no alpha, so straight and premultiplied pictures share a
    // format and their colours are taken as stored.
    case QVideoFrameFormat::Format_ARGB8888_Premultiplied:
        return AV_PIX_FMT_ARGB;
    case QVideoFrameFormat::Format_XRGB8888:
        return AV_PIX_FMT_0RGB;
    case QVideoFrameFormat::Format_BGRA8888:
    case QVideoFrameFormat::Format_BGRA8888_Premultiplied:
        return AV_PIX_FMT_BGRA;
    case QVideoFrameFormat::Format_BGRX8888:
        return AV_PIX_FMT_BGR0;
    case QVideoFrameFormat::Format_RGBA8888:
        return AV_PIX_FMT_RGBA;
    case QVideoFrameFormat::Format_RGBX8888:
        return AV_PIX_FMT_RGB0;
    default:
        return AV_PIX_FMT_NONE;
    }
}

// Compares just the fields that open() reads; a change in another setting does not restart the
// encoder. The picture size is checked against the context in encode().
bool sameSettings(const CameraSettings& a, const CameraSettings& b) {
    return a.fps == b.fps && a.bandwidth == b.bandwidth && a.quality == b.quality &&
           a.keyFrameInterval == b.keyFrameInterval;
}
} // namespace

VideoTagEncoder::VideoTagEncoder(QString h264Profile, QString h264Level)
    : profile_(std::move(h264Profile))
    , level_(std::move(h264Level))
    , picture_(av_frame_alloc())
    , packet_(av_packet_alloc()) {}

VideoTagEncoder::~VideoTagEncoder() {
    avcodec_free_context(&ctx_);
    av_frame_free(&picture_);
    av_packet_free(&packet_);
    sws_freeContext(sws_);
}

// Frees the old encoder first, so any failure leaves ctx_ null and encode() tries to open again at
// the next picture.
bool VideoTagEncoder::open(int width, int height, const CameraSettings& s) {
    avcodec_free_context(&ctx_);
    // Releases the buffer of the old size; av_frame_get_buffer expects a frame that holds none.
    av_frame_unref(picture_);
    // A new encoder has new parameter sets, so the configuration must be sent again.
    sentConfig_ = false;
    const bool h264 = !profile_.isEmpty();
    const AVCodec* codec = avcodec_find_encoder(h264 ? AV_CODEC_ID_H264 : AV_CODEC_ID_FLV1);
    if (!codec) {
        error_ = QStringLiteral("no video encoder");
        return false;
    }
    ctx_ = avcodec_alloc_context3(codec);
    // Sorenson needs even sizes; so does 4:2:0 in general.
    ctx_->width = width & ~1;
    ctx_->height = height & ~1;
    ctx_->pix_fmt = AV_PIX_FMT_YUV420P;
    // Rounds to a whole rate of at least 1: 29.97 gives 30, 0.3 gives 1, and a rate of zero or
    // less falls back to 15.
    const int fps = qMax(1, int(std::lround(s.fps > 0 ? s.fps : 15)));
    // One tick is one picture, which matches pts_ going up by one per picture. The encoder thus
    // sees an even rate whatever the tags' timestamps say.
    ctx_->time_base = AVRational{1, fps};
    ctx_->framerate = AVRational{fps, 1};
    ctx_->gop_size = qMax(1, s.keyFrameInterval);
    // Without B-frames packets leave in display order, which is what lets encode() write a
    // composition time of zero.
    ctx_->max_b_frames = 0;
    if (s.quality > 0) {
        // Quality 1-100 maps onto the quantiser, 100 the finest.
        ctx_->flags |= AV_CODEC_FLAG_QSCALE;
        // Quality 1 gives 31, 50 gives 31 - 14 = 17 and 100 gives 2; values above 100 stay at 2.
        ctx_->global_quality = FF_QP2LAMBDA * qBound(2, 31 - (s.quality * 29) / 100, 31);
    } else {
        // Bytes per second become bits, with a floor: 16384 gives 131072, while 1000 would give
        // 8000 and is raised to 16000.
        ctx_->bit_rate = qMax(16000, s.bandwidth * 8);
    }
    if (h264) {
        // Puts the SPS and PPS into extradata, where encode() reads them for the configuration
        // tag. Like the options below, it must be set before avcodec_open2.
        ctx_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        av_opt_set(ctx_->priv_data, "profile", profile_.toUtf8().constData(), 0);
        if (!level_.isEmpty()) av_opt_set(ctx_->priv_data, "level", level_.toUtf8().constData(), 0);
        av_opt_set(ctx_->priv_data, "preset", "veryfast", 0);
        // Turns off lookahead and frame delay. encode() stamps packets with the current picture's
        // timestamp, so a delayed packet would carry a later picture's time.
        av_opt_set(ctx_->priv_data, "tune", "zerolatency", 0);
    }
    const int rc = avcodec_open2(ctx_, codec, nullptr);
    if (rc < 0) {
        error_ = QStringLiteral("video encoder did not open");
        avcodec_free_context(&ctx_);
        return false;
    }
    picture_->format = ctx_->pix_fmt;
    picture_->width = ctx_->width;
    picture_->height = ctx_->height;
    if (av_frame_get_buffer(picture_, 0) < 0) {
        avcodec_free_context(&ctx_);
        return false;
    }
    // Stored only after everything succeeded, as the settings later calls are compared with.
    opened_ = s;
    return true;
}

// Scales the source into picture_ at the encoder's even size, so a 641 x 481 picture is fitted to
// 640 x 480. Needs an open encoder.
bool VideoTagEncoder::fill(const QVideoFrame& source) {
    QVideoFrame frame(source);
    const AVPixelFormat format = avFormatOf(frame.pixelFormat());
    if (format == AV_PIX_FMT_NONE || !frame.map(QVideoFrame::ReadOnly)) {
        error_ = QStringLiteral("camera picture format not supported");
        return false;
    }
    const uint8_t* src[4] = {frame.bits(0), frame.planeCount() > 1 ? frame.bits(1) : nullptr,
                             frame.planeCount() > 2 ? frame.bits(2) : nullptr, nullptr};
    const int srcStride[4] = {frame.bytesPerLine(0), frame.planeCount() > 1 ? frame.bytesPerLine(1) : 0,
                              frame.planeCount() > 2 ? frame.bytesPerLine(2) : 0, 0};
    // The encoder may still hold a reference to the last picture's buffer; writing into it
    // directly would change that picture.
    av_frame_make_writable(picture_);
    sws_ = sws_getCachedContext(sws_, frame.width(), frame.height(), format, ctx_->width, ctx_->height,
                                AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // sws_scale returns the number of rows written, so zero or a negative error counts as failure.
    const bool ok =
        sws_ && sws_scale(sws_, src, srcStride, 0, frame.height(), picture_->data, picture_->linesize) > 0;
    frame.unmap();
    return ok;
}

QList<VideoTagEncoder::Packet> VideoTagEncoder::encode(const QVideoFrame& frame, const CameraSettings& s,
                                                       quint32 timestamp) {
    QList<Packet> out;
    // A side of 1 would round down to 0.
    if (frame.width() < 2 || frame.height() < 2) return out;
    if (!ctx_ || ctx_->width != (frame.width() & ~1) || ctx_->height != (frame.height() & ~1) ||
        !sameSettings(s, opened_)) {
        if (!open(frame.width(), frame.height(), s)) return out;
    }
    if (!fill(frame)) return out;
    const bool h264 = !profile_.isEmpty();
    if (h264 && !sentConfig_ && ctx_->extradata_size > 0) {
        // The configuration record, built from the SPS and PPS the encoder gave.
        QByteArray tag;
        // Key frame (1) and codec 7 in one byte, then packet type 0 for a configuration and three
        // zero bytes of composition time.
        tag.append(char(0x17));
        tag.append(char(0));
        tag.append(3, '\0');
        tag.append(reinterpret_cast<const char*>(ctx_->extradata), ctx_->extradata_size);
        // libx264 gives Annex B headers; turn them into an avcC record.
        if (ctx_->extradata_size > 4 && ctx_->extradata[0] == 0 && ctx_->extradata[1] == 0) {
            QList<QByteArray> nals;
            const QByteArray ex(reinterpret_cast<const char*>(ctx_->extradata), ctx_->extradata_size);
            qsizetype i = 0;
            while (i < ex.size()) {
                qsizetype start = ex.indexOf(QByteArray("\x00\x00\x01", 3), i);
                if (start < 0) break;
                start += 3;
                qsizetype next = ex.indexOf(QByteArray("\x00\x00\x01", 3), start);
                qsizetype end = next < 0 ? ex.size() : next;
                // A four-byte start code 00 00 00 01 is found at its second zero, and the first
                // must not count for the unit before it. With a unit at 4 to 7 and such a code at
                // 8, the search gives 9 and end becomes 8.
                if (next > 0 && ex.at(next - 1) == 0) --end;
                nals.append(ex.mid(start, end - start));
                i = end;
            }
            QByteArray sps, pps;
            for (const QByteArray& n : nals) {
                if (n.isEmpty()) continue;
                // The low five bits are the unit type: 0x67 gives 7 (SPS) and 0x68 gives 8 (PPS).
                if ((n.at(0) & 0x1f) == 7) sps = n;
                if ((n.at(0) & 0x1f) == 8) pps = n;
            }
            // sentConfig_ stays false, so no picture is sent ahead of its configuration and the
            // next call tries again.
            if (sps.size() < 4 || pps.isEmpty()) return out;
            // Keeps the five header bytes and drops the raw extradata appended above.
            tag.resize(5);
            tag.append(char(1));
            // Profile, compatibility flags and level follow the SPS's one-byte unit header.
            tag.append(sps.at(1));
            tag.append(sps.at(2));
            tag.append(sps.at(3));
            // Six reserved one bits, then 3, meaning length fields of four bytes; the picture tags
            // below must match it.
            tag.append(char(0xff));
            // Three reserved one bits, then a count of one SPS. Its size follows as 16 bits, high
            // byte first: 25 is written 00 19.
            tag.append(char(0xe1));
            tag.append(char(sps.size() >> 8));
            tag.append(char(sps.size()));
            tag.append(sps);
            tag.append(char(1));
            tag.append(char(pps.size() >> 8));
            tag.append(char(pps.size()));
            tag.append(pps);
        }
        out.append({timestamp, tag});
        sentConfig_ = true;
    }
    picture_->pts = pts_++;
    if (avcodec_send_frame(ctx_, picture_) < 0) return out;
    // Empties the encoder so that it can take the next picture; a call may give no packet.
    while (avcodec_receive_packet(ctx_, packet_) == 0) {
        const bool key = packet_->flags & AV_PKT_FLAG_KEY;
        QByteArray tag;
        if (h264) {
            // 0x17 for a key frame and 0x27 for another, then packet type 1 for picture data.
            tag.append(char((key ? 0x10 : 0x20) | 7));
            tag.append(char(1));
            tag.append(3, '\0');
            // Annex B start codes become 4-byte lengths.
            const QByteArray data(reinterpret_cast<const char*>(packet_->data), packet_->size);
            qsizetype i = 0;
            while (i < data.size()) {
                qsizetype start = data.indexOf(QByteArray("\x00\x00\x01", 3), i);
                if (start < 0) break;
                start += 3;
                qsizetype next = data.indexOf(QByteArray("\x00\x00\x01", 3), start);
                qsizetype end = next < 0 ? data.size() : next;
                if (next > 0 && data.at(next - 1) == 0) --end;
                // High byte first: a unit of 1000 bytes is prefixed with 00 00 03 e8.
                const auto len = quint32(end - start);
                tag.append(char(len >> 24));
                tag.append(char(len >> 16));
                tag.append(char(len >> 8));
                tag.append(char(len));
                tag.append(data.mid(start, end - start));
                i = end;
            }
        } else {
            // 0x12 for a key frame, 0x22 for another; Sorenson data follows the byte directly.
            tag.append(char((key ? 0x10 : 0x20) | 2));
            tag.append(reinterpret_cast<const char*>(packet_->data), packet_->size);
        }
        out.append({timestamp, tag});
        av_packet_unref(packet_);
    }
    return out;
}

} // namespace vexa::platform::media
