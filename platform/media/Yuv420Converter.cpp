#include "platform/media/Yuv420Converter.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include <cstddef>
#include <cstring>

namespace vexa::platform::media {

bool Yuv420Converter::handles(int pixelFormat) {
    return pixelFormat == AV_PIX_FMT_YUV444P || pixelFormat == AV_PIX_FMT_YUV422P;
}

bool Yuv420Converter::convert(const AVFrame& frame, uint8_t* const dst[3], const int dstStride[3]) {
    if (!handles(frame.format) || frame.width <= 0 || frame.height <= 0) return false;
    const int w = frame.width, h = frame.height;
    for (int y = 0; y < h; ++y)
        std::memcpy(dst[0] + std::ptrdiff_t(y) * dstStride[0],
                    frame.data[0] + std::ptrdiff_t(y) * frame.linesize[0], size_t(w));
    // 4:2:2 chroma is already halved across; its rows are as many as the luma's.
    const bool is444 = frame.format == AV_PIX_FMT_YUV444P;
    for (int p = 1; p <= 2; ++p) {
        if (is444) {
            halveChroma(frame.data[p], frame.linesize[p], w, h, true, dst[p], dstStride[p]);
        } else {
            halveChroma(frame.data[p], frame.linesize[p], (w + 1) / 2, h, false, dst[p], dstStride[p]);
        }
    }
    return true;
}

// The loops are plain so that the compiler makes vector code of them; GCC does so at -O2 only when
// asked (clang does anyway).
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("tree-vectorize", "vect-cost-model=dynamic")))
#endif
void Yuv420Converter::halveChroma(const uint8_t* src, int srcStride, int width, int height, bool halveRows,
                                  uint8_t* dst, int dstStride) {
    const int outH = (height + 1) / 2;
    if (!halveRows) {
        // Rows only (4:2:2): the width stays.
        for (int y = 0; y < outH; ++y) {
            const uint8_t* a = src + std::ptrdiff_t(2 * y) * srcStride;
            const uint8_t* b = 2 * y + 1 < height ? a + srcStride : a;
            uint8_t* o = dst + std::ptrdiff_t(y) * dstStride;
            for (int x = 0; x < width; ++x)
                o[x] = uint8_t((a[x] + b[x] + 1) >> 1);
        }
        return;
    }
    const int outW = (width + 1) / 2;
    const int pairs = width / 2; // columns with both neighbours
    for (int y = 0; y < outH; ++y) {
        const uint8_t* a = src + std::ptrdiff_t(2 * y) * srcStride;
        const uint8_t* b = 2 * y + 1 < height ? a + srcStride : a;
        uint8_t* o = dst + std::ptrdiff_t(y) * dstStride;
        for (std::ptrdiff_t x = 0; x < pairs; ++x)
            o[x] = uint8_t((a[2 * x] + a[2 * x + 1] + b[2 * x] + b[2 * x + 1] + 2) >> 2);
        if (outW > pairs) o[pairs] = uint8_t((a[width - 1] + b[width - 1] + 1) >> 1);
    }
}

} // namespace vexa::platform::media
