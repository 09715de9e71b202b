// N live streams played at once from nginx, against the ffmpeg tool decoding the same stream N
// times in the same run: CPU time per stream-second for each, and their ratio.
#include "platform/RealTimerService.h"
#include "platform/media/RtmpConnection.h"
#include "support/media/FfmpegTool.h"
#include "support/media/NginxRtmpServer.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

#include <sys/resource.h>

#include <memory>
#include <vector>

using namespace vexa::platform;
using namespace vexa::platform::media;
using vexa::test::FfmpegTool;
using vexa::test::NginxRtmpServer;

namespace {

constexpr int kSeconds = 4;

double cpuSeconds(int who) {
    rusage u{};
    getrusage(who, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void PlayStreams(benchmark::State& state) {
    const int n = int(state.range(0));
    NginxRtmpServer nginx;
    if (!FfmpegTool::available() || !nginx.start()) {
        state.SkipWithError("nginx with the RTMP module and ffmpeg are needed");
        return;
    }
    // A classroom-like feed: 320x240 H.264 at 15 frames a second with 16 kHz Speex.
    FfmpegTool publisher;
    publisher.start({"-re",
                     "-f",
                     "lavfi",
                     "-i",
                     "sine=frequency=440:sample_rate=16000",
                     "-f",
                     "lavfi",
                     "-i",
                     "testsrc=size=320x240:rate=15",
                     "-t",
                     "120",
                     "-c:v",
                     "libx264",
                     "-preset",
                     "ultrafast",
                     "-tune",
                     "zerolatency",
                     "-g",
                     "15",
                     "-c:a",
                     "libspeex",
                     "-ac",
                     "1",
                     "-f",
                     "flv",
                     nginx.uri() + "/feed"});
    RealTimerService timers;

    for (auto _ : state) {
        RtmpConnection connection(timers, nullptr, 6000);
        connection.connect(nginx.uri());
        if (!QTest::qWaitFor([&] { return connection.connected(); }, 10000)) {
            state.SkipWithError("no connection");
            return;
        }
        std::vector<std::unique_ptr<ILiveStream>> streams;
        for (int i = 0; i < n; ++i) {
            streams.push_back(connection.createStream());
            streams.back()->play("feed");
        }
        const auto decoded = [&] {
            qint64 samples = 0;
            for (const auto& s : streams)
                samples += s->info().audioSamplesDecoded;
            return samples;
        };
        const bool allPlaying = QTest::qWaitFor(
            [&] {
                for (const auto& s : streams)
                    if (s->info().videoFramesDecoded < 2) return false;
                return true;
            },
            20000);
        if (!allPlaying) {
            state.SkipWithError("the streams did not start");
            return;
        }
        const qint64 samplesBefore = decoded();
        const double cpuBefore = cpuSeconds(RUSAGE_SELF);
        QElapsedTimer wall;
        wall.start();
        (void)QTest::qWaitFor([&] { return wall.elapsed() >= kSeconds * 1000; }, kSeconds * 1000 + 1000);
        const double clientCpu = cpuSeconds(RUSAGE_SELF) - cpuBefore;
        const double clientStreamSeconds = double(decoded() - samplesBefore) / 16000.0;
        streams.clear();

        // The same streams through the ffmpeg tool, as many at once.
        const double childBefore = cpuSeconds(RUSAGE_CHILDREN);
        std::vector<std::unique_ptr<FfmpegTool>> readers;
        for (int i = 0; i < n; ++i) {
            readers.push_back(std::make_unique<FfmpegTool>());
            readers.back()->start(
                {"-i", nginx.uri() + "/feed", "-t", QString::number(kSeconds), "-f", "null", "-"});
        }
        for (auto& r : readers)
            r->finish(60000);
        const double ffmpegCpu = cpuSeconds(RUSAGE_CHILDREN) - childBefore;
        const double ffmpegStreamSeconds = double(n) * kSeconds;

        const double clientPer = clientStreamSeconds > 0 ? clientCpu * 1000 / clientStreamSeconds : 0;
        const double ffmpegPer = ffmpegCpu * 1000 / ffmpegStreamSeconds;
        state.counters["client_cpu_ms_per_stream_s"] = clientPer;
        state.counters["ffmpeg_cpu_ms_per_stream_s"] = ffmpegPer;
        state.counters["client_over_ffmpeg"] = ffmpegPer > 0 ? clientPer / ffmpegPer : 0;
        state.counters["stream_s_decoded"] = clientStreamSeconds;
    }
}

} // namespace

BENCHMARK(PlayStreams)->Arg(1)->Arg(4)->Arg(16)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
