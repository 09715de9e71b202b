/*
 * Takes FLV video tags one at a time, reads codec and frame type from the first byte, and feeds
 * the rest to a libavcodec decoder. H.264 needs a configuration tag before its pictures, while
 * Sorenson opens its decoder at the first picture. Each decoded frame is then copied or converted
 * into a YUV420P QVideoFrame. The decoder, packet, frame and scaler are kept from tag to tag, so
 * tags must come in stream order.
 */
#include "platform/media/VideoTagDecoder.h"
#include "platform/media/Libav.h"
#include "platform/media/Yuv420Converter.h"

#include <QVideoFrameFormat>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include <cstring>

namespace vexa::platform::media {

namespace {
// The low four bits of a tag's first byte.
enum FlvVideoCodec { Sorenson = 2, Avc = 7 };
// The high four bits of that byte; type 5 carries a command instead of a picture.
enum FrameType { InfoFrame = 5 };

} // namespace

VideoTagDecoder::VideoTagDecoder()
    : packet_(av_packet_alloc())
    , frame_(av_frame_alloc()) {}

VideoTagDecoder::~VideoTagDecoder() {
    avcodec_free_context(&ctx_);
    sws_freeContext(sws_);
    av_packet_free(&packet_);
    av_buffer_unref(&packetBuffer_);
    av_frame_free(&frame_);
}

// Replaces the current decoder, so the reference pictures of the old one are lost. On failure ctx_
// is null and error_ holds the reason.
bool VideoTagDecoder::open(int codecId, const QByteArray& extradata) {
    avcodec_free_context(&ctx_);
    const AVCodec* codec = avcodec_find_decoder(AVCodecID(codecId));
    if (!codec) {
        error_ = QStringLiteral("no decoder for video codec %1").arg(codecId);
        return false;
    }
    ctx_ = avcodec_alloc_context3(codec);
    // Frame threading would hold pictures back until later packets arrive; one thread avoids that
    // delay.
    ctx_->thread_count = 1;
    setExtradata(ctx_, extradata);
    const int rc = avcodec_open2(ctx_, codec, nullptr);
    if (rc < 0) {
        error_ = QStringLiteral("video decoder did not open: ") + averror(rc);
        avcodec_free_context(&ctx_);
        return false;
    }
    return true;
}

bool VideoTagDecoder::decode(const QByteArray& tag, QList<QVideoFrame>& out) {
    if (tag.isEmpty()) return true;
    // For example 0x17 is frame type 1 (key) with codec 7 (H.264), and 0x22 is frame type 2 with
    // codec 2 (Sorenson).
    const auto head = quint8(tag.at(0));
    const int frameType = head >> 4;
    const int codec = head & 0x0f;
    if (frameType == InfoFrame) return true;
    int offset = 1;
    if (codec == Avc) {
        if (tag.size() < 5) return true;
        const int packetType = quint8(tag.at(1));
        // An H.264 tag has four more header bytes: the packet type and a 24-bit composition time,
        // which is not read here.
        offset = 5;
        if (packetType == 0) { // AVCDecoderConfigurationRecord
            // Cleared before opening, so that after a failed configuration H.264 pictures are
            // refused instead of reaching a null context.
            flvCodec_ = -1;
            if (!open(AV_CODEC_ID_H264, tag.mid(5))) return false;
            flvCodec_ = Avc;
            return true;
        }
        if (packetType != 1) return true; // end of sequence
        if (flvCodec_ != Avc) {
            error_ = QStringLiteral("H.264 picture before its configuration");
            return false;
        }
    } else if (codec == Sorenson) {
        if (flvCodec_ != Sorenson) {
            if (!open(AV_CODEC_ID_FLV1, {})) return false;
            flvCodec_ = Sorenson;
        }
    } else {
        error_ = QStringLiteral("unsupported video codec %1").arg(codec);
        return false;
    }
    // A header without data is accepted and gives no picture.
    if (tag.size() <= offset) return true;
    if (!fillPacket(packet_, packetBuffer_, tag.constData() + offset, tag.size() - offset)) return false;
    if (frameType == 1) packet_->flags |= AV_PKT_FLAG_KEY;
    int rc = avcodec_send_packet(ctx_, packet_);
    // Drops only this side's reference; the decoder holds its own to whatever it still needs.
    av_packet_unref(packet_);
    if (rc < 0 && rc != AVERROR(EAGAIN)) {
        error_ = QStringLiteral("video packet refused: ") + averror(rc);
        return false;
    }
    // One packet may give no picture or several, so frames are taken until the decoder asks for
    // more input.
    for (;;) {
        rc = avcodec_receive_frame(ctx_, frame_);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) break;
        if (rc < 0) {
            error_ = QStringLiteral("video decoding failed: ") + averror(rc);
            return false;
        }
        if (frame_->width > MAX_SIDE || frame_->height > MAX_SIDE) {
            // A picture header may declare up to 65,535 on a side; Qt's frame sizes are ints and
            // overflow (and divide by zero) long before that.
            error_ = QStringLiteral("video picture of %1 x %2 is larger than %3 on a side")
                         .arg(frame_->width)
                         .arg(frame_->height)
                         .arg(MAX_SIDE);
            av_frame_unref(frame_);
            return false;
        }
        QVideoFrame f = toVideoFrame();
        av_frame_unref(frame_);
        // A picture that could not be mapped or converted is left out, and the tag still counts as
        // decoded.
        if (f.isValid()) out.append(f);
    }
    return true;
}

// Copies frame_ into a new frame that owns its memory, so the caller may unref frame_ straight
// after. Gives an invalid frame when the size is not positive, mapping fails or no scaler can be
// made.
QVideoFrame VideoTagDecoder::toVideoFrame() {
    const int w = frame_->width, h = frame_->height;
    if (w <= 0 || h <= 0) return {};
    QVideoFrame vf(QVideoFrameFormat(QSize(w, h), QVideoFrameFormat::Format_YUV420P));
    if (!vf.map(QVideoFrame::WriteOnly)) return {};
    uint8_t* dst[4] = {vf.bits(0), vf.bits(1), vf.bits(2), nullptr};
    int dstStride[4] = {vf.bytesPerLine(0), vf.bytesPerLine(1), vf.bytesPerLine(2), 0};
    if (frame_->format == AV_PIX_FMT_YUV420P || frame_->format == AV_PIX_FMT_YUVJ420P) {
        // Chroma sizes round up, so an odd edge keeps its colour: a 5 x 3 picture has 3 x 2 chroma
        // samples.
        const int ch = (h + 1) / 2, cw = (w + 1) / 2;
        // Copied row by row because the two sides may pad their rows differently.
        for (int y = 0; y < h; ++y)
            memcpy(dst[0] + std::ptrdiff_t(y) * dstStride[0],
                   frame_->data[0] + std::ptrdiff_t(y) * frame_->linesize[0], w);
        for (int p = 1; p <= 2; ++p)
            for (int y = 0; y < ch; ++y)
                memcpy(dst[p] + std::ptrdiff_t(y) * dstStride[p],
                       frame_->data[p] + std::ptrdiff_t(y) * frame_->linesize[p], cw);
    } else if (Yuv420Converter::handles(frame_->format)) {
        Yuv420Converter::convert(*frame_, dst, dstStride);
    } else {
        // Other pixel formats take the general scaler, at unchanged size.
        sws_ = sws_getCachedContext(sws_, w, h, AVPixelFormat(frame_->format), w, h, AV_PIX_FMT_YUV420P,
                                    SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!sws_) {
            vf.unmap();
            return {};
        }
        sws_scale(sws_, frame_->data, frame_->linesize, 0, h, dst, dstStride);
    }
    vf.unmap();
    vf.setStartTime(frame_->pts);
    return vf;
}

} // namespace vexa::platform::media
