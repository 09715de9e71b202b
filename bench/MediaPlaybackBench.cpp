// Played media against the ffmpeg tool, on a local nginx, measured in the same run.
// - PlayStreams/N: N live streams (320x240 H.264 at 15 frames a second with 16 kHz Speex) played by
//   the client while N ffmpeg processes read the same stream; once both have played for a few
//   seconds, the CPU time of the client and of each ffmpeg is read from /proc over the same steady
//   window. Prints both per stream-second and their ratio.
// - SoundInClass: the teacher's audio (16 kHz Speex) and camera played for a minute, the sound to a
//   real output device (a private PulseAudio with a null sink): the delay the client adds to sound,
//   from a message's arrival to its samples reaching the output plus the output's own buffer, as
//   median and 95th percentile beside the stream's buffer time; and the resident memory after the
//   minute.
#include "ProcessCpu.h"
#include "platform/RealTimerService.h"
#include "platform/media/QtMediaDevices.h"
#include "platform/media/RtmpConnection.h"
#include "support/media/FfmpegTool.h"
#include "support/media/NginxRtmpServer.h"
#include "support/media/PrivatePulseAudio.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace vexa::platform;
using namespace vexa::platform::media;
using vexa::test::FfmpegTool;
using vexa::test::NginxRtmpServer;
using vexa::test::PrivatePulseAudio;

namespace {

constexpr int kWarmUpMs = 3000;
constexpr int kWindowMs = 6000;

double residentMb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Runs the event loop for `ms`, blocked in it as an application's loop is (QTest::qWaitFor would poll
// every 10 ms, and that polling would count as the client's CPU).
void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

QStringList publishArgs(const QString& target, bool audio, bool video, int seconds) {
    QStringList args{"-re"};
    if (audio) args << QStringList{"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=16000"};
    if (video) args << QStringList{"-f", "lavfi", "-i", "testsrc=size=320x240:rate=15"};
    args << QStringList{"-t", QString::number(seconds)};
    if (video)
        args << QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-tune", "zerolatency", "-g", "15"};
    if (audio) args << QStringList{"-c:a", "libspeex", "-ac", "1"};
    args << QStringList{"-f", "flv", target};
    return args;
}

void PlayStreams(benchmark::State& state) {
    const int n = int(state.range(0));
    NginxRtmpServer nginx;
    if (!FfmpegTool::available() || !nginx.start()) {
        state.SkipWithError("nginx with the RTMP module and ffmpeg are needed");
        return;
    }
    FfmpegTool publisher;
    publisher.start(publishArgs(nginx.uri() + "/feed", true, true, 120));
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
            streams.back()->setBufferTime(0);
            streams.back()->play("feed");
        }
        std::vector<std::unique_ptr<FfmpegTool>> readers;
        for (int i = 0; i < n; ++i) {
            readers.push_back(std::make_unique<FfmpegTool>());
            readers.back()->start({"-i", nginx.uri() + "/feed", "-f", "null", "-"});
        }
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
        const auto decoded = [&] {
            qint64 samples = 0;
            for (const auto& s : streams)
                samples += s->info().audioSamplesDecoded;
            return samples;
        };
        const auto readersCpu = [&] {
            double sum = 0;
            for (const auto& r : readers)
                sum += vexa::bench::cpuSeconds(r->pid());
            return sum;
        };
        wait(kWarmUpMs); // both sides past start-up and stream probing
        bool readersUp = true;
        for (const auto& r : readers)
            readersUp = readersUp && r->running();
        if (!readersUp) {
            state.SkipWithError("an ffmpeg reader ended early");
            return;
        }
        const qint64 samplesBefore = decoded();
        const double clientBefore = vexa::bench::cpuSeconds(0);
        const double ffmpegBefore = readersCpu();
        QElapsedTimer window;
        window.start();
        wait(kWindowMs);
        const double clientCpu = vexa::bench::cpuSeconds(0) - clientBefore;
        const double ffmpegCpu = readersCpu() - ffmpegBefore;
        const double seconds = double(window.elapsed()) / 1000.0;
        const double clientStreamSeconds = double(decoded() - samplesBefore) / 16000.0;
        readers.clear();
        streams.clear();

        const double clientPer = clientStreamSeconds > 0 ? clientCpu * 1000 / clientStreamSeconds : 0;
        const double ffmpegPer = ffmpegCpu * 1000 / (double(n) * seconds);
        state.counters["client_cpu_ms_per_stream_s"] = clientPer;
        state.counters["ffmpeg_cpu_ms_per_stream_s"] = ffmpegPer;
        state.counters["client_over_ffmpeg"] = ffmpegPer > 0 ? clientPer / ffmpegPer : 0;
        state.counters["stream_s_played"] = clientStreamSeconds;
    }
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[size_t(std::min<double>(double(v.size() - 1), p * double(v.size() - 1) + 0.5))];
}

PrivatePulseAudio* g_pulse = nullptr;

void SoundInClass(benchmark::State& state) {
    const int seconds = int(state.range(0));
    NginxRtmpServer nginx;
    if (!FfmpegTool::available() || !nginx.start()) {
        state.SkipWithError("nginx with the RTMP module and ffmpeg are needed");
        return;
    }
    if (!g_pulse) {
        state.SkipWithError("a private PulseAudio is needed for the output device");
        return;
    }
    FfmpegTool audioPublisher, videoPublisher;
    audioPublisher.start(publishArgs(nginx.uri() + "/teacher_audio", true, false, seconds + 30));
    videoPublisher.start(publishArgs(nginx.uri() + "/teacher_video", false, true, seconds + 30));
    RealTimerService timers;
    QtMediaDevices devices;

    for (auto _ : state) {
        RtmpConnection connection(timers, &devices, 6000);
        connection.connect(nginx.uri());
        if (!QTest::qWaitFor([&] { return connection.connected(); }, 10000)) {
            state.SkipWithError("no connection");
            return;
        }
        // As the class plays them: no buffer for the teacher's streams.
        auto audio = connection.createStream();
        audio->setBufferTime(0);
        audio->play("teacher_audio");
        auto video = connection.createStream();
        video->setBufferTime(0);
        video->play("teacher_video");
        if (!QTest::qWaitFor(
                [&] {
                    return audio->info().audioSamplesDecoded > 16000 && video->info().videoFramesDecoded > 2;
                },
                20000)) {
            state.SkipWithError("the teacher's streams did not start");
            return;
        }
        std::vector<double> delays;
        QElapsedTimer played;
        played.start();
        while (played.elapsed() < seconds * 1000) {
            wait(100);
            delays.push_back(audio->info().addedAudioDelayMs);
        }
        state.counters["buffer_time_ms"] = audio->bufferTime() * 1000;
        state.counters["added_delay_median_ms"] = percentile(delays, 0.5);
        state.counters["added_delay_p95_ms"] = percentile(delays, 0.95);
        state.counters["output_buffer_ms"] = audio->info().bufferLength * 1000;
        state.counters["sound_tags_dropped"] = double(audio->info().audioTagsDropped);
        state.counters["sound_underruns"] = double(audio->info().audioUnderruns);
        state.counters["resident_mb"] = residentMb();
    }
}

} // namespace

// In class first: its resident memory is that of a fresh process.
BENCHMARK(SoundInClass)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(PlayStreams)->Arg(1)->Arg(4)->Arg(16)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The output device is a private PulseAudio's null sink, started before Qt Multimedia is used.
    PrivatePulseAudio pulse;
    if (pulse.start()) g_pulse = &pulse;
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
