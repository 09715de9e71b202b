/*
 * Stands in for libav's own functions: each one below has the library's name and signature, looks
 * up the real address on its first call and passes its arguments on. The first lookup opens the
 * four libraries, publishes their handles and then runs the hooks that were waiting for them.
 * Until then nothing is loaded, and asking whether they are loaded opens nothing. A library or
 * symbol that is missing ends the process, so callers need no error path for it. Hooks must use
 * the finder they are given, because a call to one of the functions here would wait on the opening
 * that is running them.
 */
#include "platform/media/LibavLibraries.h"

#include <QtGlobal>

#include <array>
#include <atomic>
#include <cstdarg>
#include <dlfcn.h>
#include <mutex>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace vexa::platform::media {

namespace {

// AV_STRINGIFY expands its argument before quoting it, so "avcodec" with a major version of 60
// gives "libavcodec.so.60".
#define VEXA_SONAME(lib, major) "lib" lib ".so." AV_STRINGIFY(major)
// The versions the client was built against, dependencies first.
constexpr std::array<const char*, 4> kLibraries = {
    VEXA_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR), VEXA_SONAME("swresample", LIBSWRESAMPLE_VERSION_MAJOR),
    VEXA_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR), VEXA_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR)};

using Handles = std::array<void*, kLibraries.size()>;

// Guards `hooks` and the moment `opened` is set, so a hook is either queued in time or run at
// once. Plain reads of `opened` do without it.
std::mutex hooksMutex;
std::vector<LibavLibraries::Hook> hooks;
// Null until all the libraries are open, then set once and never changed.
std::atomic<const Handles*> opened{nullptr};

// Tries the libraries in the order of kLibraries and takes the first hit; null when none has the
// name.
void* findIn(const Handles& handles, const char* name) {
    for (void* handle : handles)
        if (void* address = dlsym(handle, name)) return address;
    return nullptr;
}

// What hooks receive as `find`. It reads `opened` and does not call handles(), whose static is
// still being initialised while hooks run: entering it again from there would never finish.
void* findOpened(const char* name) {
    const Handles* handles = opened.load();
    return handles ? findIn(*handles, name) : nullptr;
}

const Handles& handles() {
    // Opened once, by whichever thread asks first; the others wait here until it is done.
    static const Handles* const open = [] {
        // Never deleted, so the handles and the addresses found through them stay good until the
        // process ends.
        auto* made = new Handles{};
        // In dependency order, so that avutil is already in memory when the libraries that need it
        // are opened.
        for (size_t i = 0; i < kLibraries.size(); ++i) {
            // Local: their symbols never stand in for anybody else's.
            (*made)[i] = dlopen(kLibraries[i], RTLD_NOW | RTLD_LOCAL);
            // qFatal does not return, so past this loop each handle is non-null.
            if (!(*made)[i]) qFatal("cannot open %s: %s", kLibraries[i], dlerror());
        }
        // Held from the store to the clear. An onLoad on another thread either queues before this
        // and is run by the loop, or waits and then finds `opened` set. A hook must not call
        // onLoad itself, as this mutex cannot be locked twice by one thread.
        const std::lock_guard lock(hooksMutex);
        // Before the hooks, since findOpened answers null until this is set. loaded() may
        // therefore say true while hooks are still running.
        opened.store(made);
        for (LibavLibraries::Hook hook : hooks)
            hook(findOpened);
        hooks.clear();
        return made;
    }();
    return *open;
}

// F is a function type, as decltype gives it, so the result is a pointer that can be called; with
// void it is the bare address.
template <typename F>
F* resolve(const char* name) {
    void* address = findIn(handles(), name);
    if (!address) qFatal("libav has no %s", name);
    return reinterpret_cast<F*>(address);
}

} // namespace

// The hook runs with the mutex held, on the calling thread here or on the opening thread later, so
// it should be short.
void LibavLibraries::onLoad(Hook hook) {
    const std::lock_guard lock(hooksMutex);
    if (opened.load())
        hook(findOpened);
    else
        hooks.push_back(hook);
}

bool LibavLibraries::loaded() {
    return opened.load() != nullptr;
}

void* LibavLibraries::symbol(const char* name) {
    return resolve<void>(name);
}

} // namespace vexa::platform::media

// The libav functions the client calls, each resolved once on its first call.
#define VEXA_LIBAV(ret, name, params, args)                                                                  \
    extern "C" ret name params {                                                                             \
        static auto* const real = vexa::platform::media::resolve<decltype(name)>(#name);                     \
        return real args;                                                                                    \
    }

// The parameters are given twice, with types for the definition and as bare names for the call.
// The types must match the header's declaration, or the definition does not compile. The static
// pointer is set under the language's own guard, so two threads may make the first call together.
VEXA_LIBAV(AVBufferRef*, av_buffer_alloc, (size_t size), (size))
VEXA_LIBAV(int, av_buffer_is_writable, (const AVBufferRef* buf), (buf))
VEXA_LIBAV(AVBufferRef*, av_buffer_ref, (const AVBufferRef* buf), (buf))
VEXA_LIBAV(void, av_buffer_unref, (AVBufferRef * *buf), (buf))
VEXA_LIBAV(void, av_channel_layout_default, (AVChannelLayout * ch_layout, int nb_channels),
           (ch_layout, nb_channels))
VEXA_LIBAV(AVFrame*, av_frame_alloc, (void), ())
VEXA_LIBAV(void, av_frame_free, (AVFrame * *frame), (frame))
VEXA_LIBAV(int, av_frame_get_buffer, (AVFrame * frame, int align), (frame, align))
VEXA_LIBAV(int, av_frame_make_writable, (AVFrame * frame), (frame))
VEXA_LIBAV(void, av_frame_unref, (AVFrame * frame), (frame))
VEXA_LIBAV(void, av_vlog, (void* avcl, int level, const char* fmt, va_list vl), (avcl, level, fmt, vl))
VEXA_LIBAV(void, av_log_default_callback, (void* avcl, int level, const char* fmt, va_list vl),
           (avcl, level, fmt, vl))
VEXA_LIBAV(int, av_log_format_line2,
           (void* ptr, int level, const char* fmt, va_list vl, char* line, int line_size, int* print_prefix),
           (ptr, level, fmt, vl, line, line_size, print_prefix))
VEXA_LIBAV(void, av_log_set_callback, (void (*callback)(void*, int, const char*, va_list)), (callback))
VEXA_LIBAV(void, av_log_set_level, (int level), (level))
VEXA_LIBAV(void*, av_mallocz, (size_t size), (size))
VEXA_LIBAV(int, av_opt_set, (void* obj, const char* name, const char* val, int search_flags),
           (obj, name, val, search_flags))
VEXA_LIBAV(AVPacket*, av_packet_alloc, (void), ())
VEXA_LIBAV(void, av_packet_free, (AVPacket * *pkt), (pkt))
VEXA_LIBAV(void, av_packet_unref, (AVPacket * pkt), (pkt))
VEXA_LIBAV(int, av_strerror, (int errnum, char* errbuf, size_t errbuf_size), (errnum, errbuf, errbuf_size))
VEXA_LIBAV(AVCodecContext*, avcodec_alloc_context3, (const AVCodec* codec), (codec))
VEXA_LIBAV(const AVCodec*, avcodec_find_decoder, (enum AVCodecID id), (id))
VEXA_LIBAV(const AVCodec*, avcodec_find_encoder, (enum AVCodecID id), (id))
VEXA_LIBAV(void, avcodec_free_context, (AVCodecContext * *avctx), (avctx))
VEXA_LIBAV(int, avcodec_open2, (AVCodecContext * avctx, const AVCodec* codec, AVDictionary** options),
           (avctx, codec, options))
VEXA_LIBAV(int, avcodec_receive_frame, (AVCodecContext * avctx, AVFrame* frame), (avctx, frame))
VEXA_LIBAV(int, avcodec_receive_packet, (AVCodecContext * avctx, AVPacket* avpkt), (avctx, avpkt))
VEXA_LIBAV(int, avcodec_send_frame, (AVCodecContext * avctx, const AVFrame* frame), (avctx, frame))
VEXA_LIBAV(int, avcodec_send_packet, (AVCodecContext * avctx, const AVPacket* avpkt), (avctx, avpkt))
VEXA_LIBAV(int, swr_alloc_set_opts2,
           (struct SwrContext * *ps, AVChannelLayout* out_ch_layout, enum AVSampleFormat out_sample_fmt,
            int out_sample_rate, AVChannelLayout* in_ch_layout, enum AVSampleFormat in_sample_fmt,
            int in_sample_rate, int log_offset, void* log_ctx),
           (ps, out_ch_layout, out_sample_fmt, out_sample_rate, in_ch_layout, in_sample_fmt, in_sample_rate,
            log_offset, log_ctx))
VEXA_LIBAV(int, swr_convert,
           (struct SwrContext * s, uint8_t** out, int out_count, const uint8_t** in, int in_count),
           (s, out, out_count, in, in_count))
VEXA_LIBAV(void, swr_free, (struct SwrContext * *s), (s))
VEXA_LIBAV(int, swr_get_out_samples, (struct SwrContext * s, int in_samples), (s, in_samples))
VEXA_LIBAV(int, swr_init, (struct SwrContext * s), (s))
VEXA_LIBAV(void, sws_freeContext, (struct SwsContext * swsContext), (swsContext))
VEXA_LIBAV(struct SwsContext*, sws_getCachedContext,
           (struct SwsContext * context, int srcW, int srcH, enum AVPixelFormat srcFormat, int dstW, int dstH,
            enum AVPixelFormat dstFormat, int flags, SwsFilter* srcFilter, SwsFilter* dstFilter,
            const double* param),
           (context, srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags, srcFilter, dstFilter, param))
VEXA_LIBAV(int, sws_scale,
           (struct SwsContext * c, const uint8_t* const srcSlice[], const int srcStride[], int srcSliceY,
            int srcSliceH, uint8_t* const dst[], const int dstStride[]),
           (c, srcSlice, srcStride, srcSliceY, srcSliceH, dst, dstStride))

// Variadic: forwarded through the va_list form.
extern "C" void av_log(void* avcl, int level, const char* fmt, ...) {
    // A function cannot hand its `...` on to another, which is why this one is written out.
    // av_vlog is the forwarder above, so a first log line opens the libraries too.
    va_list vl;
    va_start(vl, fmt);
    av_vlog(avcl, level, fmt, vl);
    va_end(vl);
}
