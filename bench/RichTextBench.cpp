// Smileys in a 64 KB chat message made only of codes: finding every code in one pass, and the whole
// display control taking the message (conversion, icons and the layout of the text), beside a plain
// scan of the same text for one character in the same run.
#include "app/utils/SmileyCodeMatcher.h"
#include "app/view/richtext/RichTextEx.h"
#include "lib/utils/SmileyDataHelper.h"
#include "support/XmlFixture.h"

#include "RealTimeReporter.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>

using namespace vexa;

namespace {

std::shared_ptr<QList<lib::SmileyVOPtr>> shippedTable() {
    static std::shared_ptr<QList<lib::SmileyVOPtr>> table = [] {
        QFile ordinary(QStringLiteral(VEXA_SOURCE_DIR "/assets/smiley.xml"));
        QFile magic(QStringLiteral(VEXA_SOURCE_DIR "/assets/magicSmiley.xml"));
        ordinary.open(QIODevice::ReadOnly);
        magic.open(QIODevice::ReadOnly);
        QDomDocument a, b;
        a.setContent(ordinary.readAll());
        b.setContent(magic.readAll());
        lib::SmileyDataHelper::getInstance().initData(a, b);
        lib::SmileyDataHelper::initSmileyDatas();
        return std::make_shared<QList<lib::SmileyVOPtr>>(*lib::SmileyDataHelper::smileyConfig);
    }();
    return table;
}

// Every code of the table in turn, until the message holds 64 KB.
const QString& message() {
    static const QString text = [] {
        QString out;
        const auto table = shippedTable();
        for (int i = 0; out.size() * 2 < 65536; ++i)
            out += table->at(i % table->size())->iconStr;
        return out;
    }();
    return text;
}

void FindCodes(benchmark::State& state) {
    const app::SmileyCodeMatcher matcher(*shippedTable());
    for (auto _ : state)
        benchmark::DoNotOptimize(matcher.find(message()).size());
}

void DisplayMessage(benchmark::State& state) {
    app::RichTextEx text(300, 30);
    text.setSmileys(shippedTable());
    for (auto _ : state) {
        text.setRichText(message());
        text.setTextWidth(300);
    }
}

void PlainScan(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(message().count(QLatin1Char('x')));
}

} // namespace

BENCHMARK(FindCodes)->Unit(benchmark::kMillisecond);
BENCHMARK(DisplayMessage)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainScan)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::RealTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.times.count("FindCodes") && reporter.times.count("PlainScan") &&
        reporter.times["PlainScan"] > 0)
        std::printf("64 KB of codes (%lld characters): found in %.2f ms (%.0f times a plain scan), shown in "
                    "%.1f ms\n",
                    qlonglong(message().size()), reporter.times["FindCodes"],
                    reporter.times["FindCodes"] / reporter.times["PlainScan"],
                    reporter.times["DisplayMessage"]);
    benchmark::Shutdown();
    return 0;
}
