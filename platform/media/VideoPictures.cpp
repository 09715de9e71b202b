/*
 * Converts a video frame to a 32-bit picture of the same size. YUV420P and NV12 go through
 * libswscale; a frame of another format or of empty size is left to Qt's toImage. When mapping,
 * the scaler or the image allocation fails, the result is a null QImage.
 */
#include "platform/media/VideoPictures.h"

#include <utility>

extern "C" {
#include <libswscale/swscale.h>
}

namespace vexa::platform::media {

namespace {

AVPixelFormat avFormatOf(QVideoFrameFormat::PixelFormat format) {
    switch (format) {
    case QVideoFrameFormat::Format_YUV420P:
        return AV_PIX_FMT_YUV420P;
    case QVideoFrameFormat::Format_NV12:
        return AV_PIX_FMT_NV12;
    default:
        return AV_PIX_FMT_NONE;
    }
}

// One scaler per thread that shows pictures, kept for the next picture of the same shape.
struct Scaler {
    SwsContext* context = nullptr;
    ~Scaler() { sws_freeContext(context); }
};

} // namespace

QImage VideoPictures::toImage(const QVideoFrame& frame) {
    const AVPixelFormat format = avFormatOf(frame.pixelFormat());
    const QSize size = frame.size();
    if (format == AV_PIX_FMT_NONE || size.isEmpty()) return frame.toImage();
    QVideoFrame source = frame;
    if (!source.map(QVideoFrame::ReadOnly)) return {};
    thread_local Scaler scaler;
    // Gives the same context back while size and format stay the same, else frees it and makes
    // another, so the stored pointer must be replaced by the result.
    scaler.context =
        sws_getCachedContext(scaler.context, size.width(), size.height(), format, size.width(), size.height(),
                             AV_PIX_FMT_BGRA, SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    // RGB32 is a native 0xffRRGGBB int, which a little-endian machine stores as B, G, R, A, the
    // order of AV_PIX_FMT_BGRA.
    QImage image(size, QImage::Format_RGB32);
    if (!scaler.context || image.isNull()) {
        source.unmap();
        return {};
    }
    const uint8_t* planes[4] = {};
    int strides[4] = {};
    for (int p = 0; p < source.planeCount() && p < 4; ++p) {
        planes[p] = std::as_const(source).bits(p); // the writable view is null in a read-only map
        strides[p] = source.bytesPerLine(p);
    }
    uint8_t* out[4] = {image.bits(), nullptr, nullptr, nullptr};
    const int outStrides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    sws_scale(scaler.context, planes, strides, 0, size.height(), out, outStrides);
    source.unmap();
    return image;
}

} // namespace vexa::platform::media
