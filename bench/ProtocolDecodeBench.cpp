// Incoming protocol throughput: a stream of classroom frames fed in socket-sized chunks through
// reassembly, routing and the codecs (events raised on a bus nobody listens to), beside a plain
// memcpy of the same bytes in the same run. Prints the ratio at the end.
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

// Remembers each benchmark's bytes per second so main can print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (r.counters.count("bytes_per_second"))
                rates[r.benchmark_name()] = r.counters.at("bytes_per_second");
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> rates;
};

} // namespace

BENCHMARK(Decode)->Unit(benchmark::kMicrosecond);
BENCHMARK(Memcpy)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.rates.count("Decode") && reporter.rates.count("Memcpy") && reporter.rates["Decode"] > 0)
        std::printf(
            "decode through reassembly and routing runs at 1/%.0f of memcpy (%.1f MB/s vs %.1f MB/s)\n",
            reporter.rates["Memcpy"] / reporter.rates["Decode"], reporter.rates["Decode"] / 1e6,
            reporter.rates["Memcpy"] / 1e6);
    benchmark::Shutdown();
    return 0;
}
