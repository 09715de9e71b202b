#pragma once

#include <cstdint>

struct AVFrame;

namespace vexa::platform::media {

// Turns decoded 4:4:4 and 4:2:2 pictures (limited range) into the 4:2:0 planes a video frame holds:
// luma copied, each chroma sample the rounded mean of the 2x2 (or 2x1) samples it covers, the last
// row or column of an odd size standing for itself. Cheaper than the general scaler for this one
// fixed step, which a camera stream takes on every picture.
class Yuv420Converter {
public:
    // Whether `convert` takes this pixel format.
    static bool handles(int pixelFormat);
    // dst: Y, U, V planes of a w x h picture, chroma (w+1)/2 x (h+1)/2. False for another format.
    static bool convert(const AVFrame& frame, uint8_t* const dst[3], const int dstStride[3]);

    // One chroma plane of width x height, halved across (both ways when halveRows, else across only).
    static void halveChroma(const uint8_t* src, int srcStride, int width, int height, bool halveRows,
                            uint8_t* dst, int dstStride);
};

} // namespace vexa::platform::media
