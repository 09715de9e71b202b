// Incoming protocol throughput: a stream of classroom frames fed in socket-sized chunks through
// reassembly, routing and the codecs (events raised on a bus nobody listens to), beside a plain
// memcpy of the same bytes in the same run. Decodes once with the per-frame trace lines off (as the
// client runs) and once with them on. Prints the cost per frame of both and the ratio to memcpy.
#include "framework/EventDispatcher.h"
#include "framework/Injector.h"
#include "lib/controller/LibBootstrapClasses.h"
#include "lib/model/HeartBeatModel.h"
#include "lib/service/parse/SCPacker.h"
#include "platform/LogSink.h"
#include "platform/ManualTimerService.h"
#include "support/classroom/ClassroomFrameWriter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <cstring>
#include <map>

using namespace vexa;
using test::ClassroomFrameWriter;

namespace {

constexpr int kFrames = 4096;
constexpr int kChunk = 4096;

// A mix of what a class sends most: heartbeat answers, login answers, notices, an unknown module.
QByteArray makeStream() {
    ClassroomFrameWriter answer;
    answer.i32(1)
        .i32(42)
        .i8(1)
        .utf(QStringLiteral("student42"))
        .utf(QStringLiteral("Ann"))
        .i32(2)
        .i32(0)
        .i8(0);
    answer.i8(0).i32(0).i8(1).i32(0).i8(101);
    const QByteArray mix[] = {
        ClassroomFrameWriter::heartAnswer(),
        ClassroomFrameWriter::response(1, 1, 0, answer.bytes(), 42),
        ClassroomFrameWriter::command(1, 3, 42, 1, {}),
        ClassroomFrameWriter::command(12, 1, 42, 1, QByteArray(64, 'x')),
    };
    QByteArray stream;
    for (int i = 0; i < kFrames; ++i)
        stream += mix[i % 4];
    return stream;
}

const QByteArray& stream() {
    static const QByteArray s = makeStream();
    return s;
}

void Decode(benchmark::State& state) {
    const bool traceOn = state.range(0) != 0;
    QLoggingCategory::setFilterRules(traceOn ? QStringLiteral("vexa.protocol.trace.debug=true") : QString());
    platform::LogSink::setWriter([](const QString&) {});
    fw::EventDispatcher bus;
    fw::Injector injector(&bus);
    injector.mapValue<platform::ITimerService>(std::make_shared<platform::ManualTimerService>());
    injector.mapSingletonOf<lib::IHeatBeatModel, lib::HeartBeatModel>();
    lib::LibBootstrapClasses::run(injector);
    auto router = injector.getInstance<lib::SCPacker>();
    const QByteArray& s = stream();
    for (auto _ : state) {
        for (qsizetype at = 0; at < s.size(); at += kChunk)
            router->unpack(s.mid(at, kChunk));
    }
    platform::LogSink::setWriter({});
    QLoggingCategory::setFilterRules(QString());
    state.SetBytesProcessed(state.iterations() * s.size());
    state.SetItemsProcessed(state.iterations() * kFrames);
}

void Memcpy(benchmark::State& state) {
    const QByteArray& s = stream();
    QByteArray target(s.size(), '\0');
    for (auto _ : state) {
        for (qsizetype at = 0; at < s.size(); at += kChunk)
            std::memcpy(target.data() + at, s.constData() + at,
                        size_t(std::min<qsizetype>(kChunk, s.size() - at)));
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * s.size());
    state.SetItemsProcessed(state.iterations() * kFrames);
}

// Remembers each benchmark's bytes and frames per second so main can print the figures.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            if (r.counters.count("bytes_per_second"))
                rates[r.benchmark_name()] = r.counters.at("bytes_per_second");
            if (r.counters.count("items_per_second"))
                frames[r.benchmark_name()] = r.counters.at("items_per_second");
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> rates;
    std::map<std::string, double> frames;
};

} // namespace

BENCHMARK(Decode)->ArgName("trace")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Memcpy)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& rates = reporter.rates;
    auto& frames = reporter.frames;
    const std::string off = "Decode/trace:0", on = "Decode/trace:1";
    if (frames.count(off) && frames.count(on) && frames[off] > 0 && frames[on] > 0)
        std::printf("decode per frame: %.0f ns with the trace lines off, %.0f ns with them on\n",
                    1e9 / frames[off], 1e9 / frames[on]);
    if (rates.count(off) && rates.count("Memcpy") && rates[off] > 0)
        std::printf(
            "decode through reassembly and routing runs at 1/%.0f of memcpy (%.1f MB/s vs %.1f MB/s)\n",
            rates["Memcpy"] / rates[off], rates[off] / 1e6, rates["Memcpy"] / 1e6);
    benchmark::Shutdown();
    return 0;
}
