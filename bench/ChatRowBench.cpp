// One received chat message of 64 KB (an ordinary text with a smiley code every few words) shown as a
// chat row: whole, and cut to the bound the receive road keeps, in the same run.
#include "app/utils/ChatHtml.h"
#include "app/view/chat/ChatRowText.h"
#include "lib/controller/chat/ReChatReceiveCommand.h"
#include "lib/utils/SmileyDataHelper.h"

#include "RealTimeReporter.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <map>

using namespace vexa;

namespace {

void buildTables() {
    QFile ordinary(QStringLiteral(VEXA_SOURCE_DIR "/assets/smiley.xml"));
    QFile magic(QStringLiteral(VEXA_SOURCE_DIR "/assets/magicSmiley.xml"));
    ordinary.open(QIODevice::ReadOnly);
    magic.open(QIODevice::ReadOnly);
    QDomDocument a, b;
    a.setContent(ordinary.readAll());
    b.setContent(magic.readAll());
    lib::SmileyDataHelper::getInstance().initData(a, b);
    lib::SmileyDataHelper::initSmileyDatas();
}

// Text runs as the chat bar writes them, until the message holds 64 KB in UTF-8.
const QString& message() {
    static const QString text = [] {
        QString out;
        for (int i = 0; out.toUtf8().size() < 65536; ++i)
            out += QStringLiteral("<font face='宋体' color='#333333' size='24'>words and more words ") +
                   (i % 4 == 0 ? QStringLiteral("发送表情：微笑") : QString()) + QStringLiteral("</font>");
        return out;
    }();
    return text;
}

void showRow(benchmark::State& state, const QString& content) {
    for (auto _ : state) {
        app::ChatRowText row;
        row.setTextWidth(432);
        row.setHtml(app::ChatHtml::reduce(content));
        benchmark::DoNotOptimize(row.textHeight());
    }
}

void WholeMessageRow(benchmark::State& state) {
    showRow(state, message());
}

void BoundedMessageRow(benchmark::State& state) {
    showRow(state, lib::ReChatReceiveCommand::boundContent(message()));
}

} // namespace

BENCHMARK(WholeMessageRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BoundedMessageRow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    buildTables();
    benchmark::Initialize(&argc, argv);
    bench::RealTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.times["BoundedMessageRow"] > 0)
        std::printf("a 64 KB message (%lld characters) as a row: %.1f ms whole, %.1f ms cut to %d characters "
                    "(%.1f times faster)\n",
                    qlonglong(message().size()), reporter.times["WholeMessageRow"],
                    reporter.times["BoundedMessageRow"], lib::ReChatReceiveCommand::MAX_CONTENT_LENGTH,
                    reporter.times["WholeMessageRow"] / reporter.times["BoundedMessageRow"]);
    benchmark::Shutdown();
    return 0;
}
