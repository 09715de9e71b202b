// The notice ticker in the real client window: CPU of the whole client over 10 s with the strip idle
// (head count shown) against the same client with the strip hidden, the same while notices scroll,
// and the longest gap between two drawn frames while 1,000 arrivals come in one second and just
// after. All in one run; the figures are ratios and gaps, the machine is shared.
#include "app/view/MainRoomView.h"
#include "app/view/MarqueeView.h"
#include "lib/events/MessageEvent.h"
#include "support/ClientHarness.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace vexa;

namespace {

double cpuMs() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return (use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1e3 +
           (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e3;
}

// The event loop as the client runs it, asleep while nothing is due.
void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// CPU ms spent over `ms` of the event loop.
double cpuOver(int ms) {
    const double before = cpuMs();
    runFor(ms);
    return cpuMs() - before;
}

void arrive(test::ClientHarness& client, int userId) {
    lib::MessageEvent e(lib::MessageEvent::MARQUEE);
    e.msgVo.userId = userId;
    e.msgVo.userName = QStringLiteral("guest%1").arg(userId);
    e.msgVo.msg = QStringLiteral("前来报到~！");
    client.context().bus().dispatchEvent(e);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int window = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;

    test::ClientHarness client({}, /*withLooks*/ true);
    client.start();
    client.window.show();
    auto* room = client.findView<app::MainRoomView>();
    if (!room) {
        std::fprintf(stderr, "no room screen\n");
        return 1;
    }
    app::MarqueeView* strip = room->marquee();
    runFor(1000); // settle: looks loaded, first frames drawn

    strip->setVisible(false);
    runFor(500);
    const double hidden = cpuOver(window);
    strip->setVisible(true);
    runFor(500);
    const double idle = cpuOver(window);

    // 1,000 arrivals spread over one second; every drawn frame's time is kept.
    QList<qint64> frames;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&client.window, &QQuickWindow::frameSwapped, &app,
                     [&] { frames.append(clock.elapsed()); });
    int sent = 0;
    QTimer burst;
    burst.setInterval(1);
    QObject::connect(&burst, &QTimer::timeout, &app, [&] {
        const int due = std::min<int>(1000, int(clock.elapsed()) + 1);
        while (sent < due)
            arrive(client, 5000 + sent++);
        if (sent >= 1000) burst.stop();
    });
    const double burstCpuBefore = cpuMs();
    burst.start();
    runFor(3000);
    const double burstCpu = cpuMs() - burstCpuBefore;
    qint64 gap = 0;
    for (int i = 1; i < frames.size(); ++i)
        gap = std::max(gap, frames[i] - frames[i - 1]);
    const qsizetype framesInBurst = frames.size();
    const double scrolling = cpuOver(window);

    std::printf("ticker, %d ms windows (CPU of the client, ms):\n", window);
    std::printf("  strip hidden      %8.1f\n", hidden);
    std::printf("  strip idle        %8.1f  (%+.1f %% of a core against hidden, idle/hidden %.2f)\n", idle,
                100.0 * (idle - hidden) / window, hidden > 0 ? idle / hidden : 0.0);
    std::printf("  notices scrolling %8.1f  (%.1f %% of a core)\n", scrolling, 100.0 * scrolling / window);
    std::printf("1000 arrivals in 1 s: %d sent, %lld frames in 3 s, longest frame gap %lld ms, CPU %.1f ms\n",
                sent, qlonglong(framesInBurst), qlonglong(gap), burstCpu);
    return 0;
}
