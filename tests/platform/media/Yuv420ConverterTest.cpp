#include "platform/media/Yuv420Converter.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include <algorithm>
#include <vector>

using vexa::platform::media::Yuv420Converter;

namespace {

using Plane = std::vector<std::vector<int>>;

struct Case {
    const char* name;
    AVPixelFormat format;
    Plane y, u, v;      // the decoded picture's planes
    Plane wantU, wantV; // 4:2:0 chroma
};

// A decoded picture with the given planes, its rows padded as libav pads them.
AVFrame* frameOf(const Case& c) {
    AVFrame* f = av_frame_alloc();
    f->format = c.format;
    f->height = int(c.y.size());
    f->width = int(c.y[0].size());
    if (av_frame_get_buffer(f, 0) < 0) return f;
    const Plane* planes[3] = {&c.y, &c.u, &c.v};
    for (int p = 0; p < 3; ++p)
        for (size_t r = 0; r < planes[p]->size(); ++r)
            for (size_t x = 0; x < (*planes[p])[r].size(); ++x)
                f->data[p][r * size_t(f->linesize[p]) + x] = uint8_t((*planes[p])[r][x]);
    return f;
}

Plane readPlane(const std::vector<uint8_t>& buf, int stride, int w, int h) {
    Plane out(size_t(h), std::vector<int>(size_t(w), 0));
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x)
            out[size_t(r)][size_t(x)] = buf[size_t(r * stride + x)];
    return out;
}

} // namespace

// Odd sizes: the last column and row have no neighbour and stand for themselves; the output rows
// are narrower than the decoded ones, each plane on its own stride.
TEST(Yuv420Converter, HalvesTheChromaOfOddSizedPicturesAndCopiesTheLuma) {
    const Plane y{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    const std::vector<Case> cases{
        {"4:4:4",
         AV_PIX_FMT_YUV444P,
         y,
         {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}},
         {{200, 0, 255}, {100, 255, 255}, {0, 1, 3}},
         // (10+20+40+50+2)/4, (30+60+1)/2 ; the last row alone: (70+80+70+80+2)/4, 90
         {{30, 45}, {75, 90}},
         {{139, 255}, {1, 3}}},
        {"4:2:2",
         AV_PIX_FMT_YUV422P,
         y,
         {{10, 30}, {41, 60}, {70, 90}},
         {{255, 0}, {254, 3}, {9, 9}},
         {{26, 45}, {70, 90}},
         {{255, 2}, {9, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AVFrame* f = frameOf(c);
        ASSERT_TRUE(f->data[0]);
        const int w = f->width, h = f->height, cw = (w + 1) / 2, ch = (h + 1) / 2;
        const int stride[3] = {w + 5, cw + 3, cw + 7};
        std::vector<uint8_t> planes[3] = {std::vector<uint8_t>(size_t(stride[0] * h), 0xee),
                                          std::vector<uint8_t>(size_t(stride[1] * ch), 0xee),
                                          std::vector<uint8_t>(size_t(stride[2] * ch), 0xee)};
        uint8_t* const dst[3] = {planes[0].data(), planes[1].data(), planes[2].data()};
        ASSERT_TRUE(Yuv420Converter::convert(*f, dst, stride));
        EXPECT_EQ(readPlane(planes[0], stride[0], w, h), c.y);
        EXPECT_EQ(readPlane(planes[1], stride[1], cw, ch), c.wantU);
        EXPECT_EQ(readPlane(planes[2], stride[2], cw, ch), c.wantV);
        // Nothing written past a row's end.
        EXPECT_EQ(planes[1][size_t(cw)], 0xee);
        EXPECT_EQ(planes[0][size_t(w)], 0xee);
        av_frame_free(&f);
    }
}

// Wide rows go through the vector code in blocks; their every sample must match the plain mean.
TEST(Yuv420Converter, WideRowsMatchTheMeanOfEverySquare) {
    const int w = 67, h = 4;
    std::vector<uint8_t> src(size_t(w * h));
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint8_t((i * 37 + 11) % 256);
    const int cw = (w + 1) / 2;
    std::vector<uint8_t> out(size_t(cw * 2));
    Yuv420Converter::halveChroma(src.data(), w, w, h, true, out.data(), cw);
    for (int r = 0; r < 2; ++r)
        for (int x = 0; x < cw; ++x) {
            const int x1 = std::min(2 * x + 1, w - 1);
            const int sum = src[size_t(2 * r * w + 2 * x)] + src[size_t(2 * r * w + x1)] +
                            src[size_t((2 * r + 1) * w + 2 * x)] + src[size_t((2 * r + 1) * w + x1)];
            ASSERT_EQ(out[size_t(r * cw + x)], (sum + 2) / 4) << "row " << r << " column " << x;
        }
}

// Full-range pictures are left to the scaler, which also maps their range.
TEST(Yuv420Converter, TakesOnlyLimitedRange444And422) {
    EXPECT_TRUE(Yuv420Converter::handles(AV_PIX_FMT_YUV444P));
    EXPECT_TRUE(Yuv420Converter::handles(AV_PIX_FMT_YUV422P));
    EXPECT_FALSE(Yuv420Converter::handles(AV_PIX_FMT_YUVJ444P));
    EXPECT_FALSE(Yuv420Converter::handles(AV_PIX_FMT_YUV420P));
    EXPECT_FALSE(Yuv420Converter::handles(AV_PIX_FMT_NV12));
}
