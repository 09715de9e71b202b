// The chat list under load, in the real client's window (offscreen, the software renderer), joined
// to the scripted classroom server on 127.0.0.1: 3,000 messages in one burst, then 3,000 in batches
// of 100 every 150 ms; then the teacher-only toggle on and off with the store full, of short and of
// 4,000-character messages. The figures go to standard error (the client logs to standard output).
// Each delivery runs twice: with a small animation that keeps the window drawing, so the longest gap
// between two frames is how long the screen froze, and without it for the GUI thread's CPU. References of the
// same run: the idle window's longest frame gap, and 3,000 magic smileys (the same receive road, stored but
// never shown in the list).
//   CHAT_BENCH_LONG=N sends N long messages instead of 3,000 (the old list needs minutes for them).
#include "app/view/MainRoomView.h"
#include "app/view/WaitingView.h"
#include "lib/events/ChatToolBarViewEvent.h"
#include "lib/model/IChatModel.h"
#include "platform/Invocation.h"
#include "platform/media/IMediaDevices.h"
#include "platform/media/IMediaFactory.h"
#include "platform/media/MediaNotices.h"
#include "support/ClientHarness.h"
#include "support/FakedOutside.h"
#include "support/LoginFakes.h"
#include "support/NoOutsideNetwork.h"
#include "support/Spin.h"
#include "support/classroom/ClassroomFrameWriter.h"
#include "support/classroom/ClassroomScenario.h"
#include "support/classroom/ScriptedClassroomServer.h"
#include "support/media/FakeMediaConnection.h"
#include "support/media/FakeMediaDevices.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <malloc.h>
#include <vector>

using namespace vexa;
using namespace vexa::test;

namespace {

constexpr int OWN_ID = 3001;
constexpr int TEACHER_ID = 1001;

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Resident memory in MB, after the allocator gave back what it could.
double residentMb() {
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024.0 * 1024.0) : -1;
}

QByteArray chatFrame(int from, const QString& nick, const QString& content, qint64 stamp, int type) {
    ClassroomFrameWriter body;
    body.i32(from).i32(0).utf(nick).utf(content).i32(type).utf(QString::number(stamp));
    return ClassroomFrameWriter::command(5, 1, from, 1, body.bytes(), 2);
}

QString shortText(int i) {
    return QStringLiteral("<font face='宋体' color='#333333' size='12'>message %1 of the burst</font>")
               .arg(i) +
           (i % 4 == 0 ? QStringLiteral("发送表情：微笑") : QString());
}

QString longText(int i) {
    QString words;
    while (words.size() < 4000)
        words += QStringLiteral("long words %1 ").arg(i);
    return QStringLiteral("<font face='宋体' color='#333333' size='12'>") + words.left(4000) +
           QStringLiteral("</font>");
}

// Frames of the window: the longest gap between two swaps since the last reset.
struct FrameClock {
    QElapsedTimer clock;
    qint64 last = -1;
    qint64 longest = 0;
    int frames = 0;
    // A phase starts now: a freeze right at its start counts too.
    void reset() {
        last = clock.elapsed();
        longest = 0;
        frames = 0;
    }
    void swapped() {
        const qint64 now = clock.elapsed();
        if (last >= 0) longest = std::max(longest, now - last);
        last = now;
        ++frames;
    }
};

// Runs the event loop until the condition holds, sleeping in it between looks (a busy loop would be
// counted as the client's CPU).
bool waitUntil(const std::function<bool()>& condition, int guardMs = 10000) {
    QElapsedTimer guard;
    guard.start();
    while (!condition()) {
        if (guard.elapsed() > guardMs) return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

class Bench : FakedOutside {
public:
    Bench() {
        client = startClient();
        frames.clock.start();
        QObject::connect(&client->window, &QQuickWindow::frameSwapped, &client->window,
                         [this] { frames.swapped(); });
    }

    bool join() {
        auto scenario = ClassroomScenario::standardClass();
        scenario.users << ClassroomUser::member(OWN_ID, QStringLiteral("student"), QStringLiteral("学生"),
                                                4 | 2);
        server.serveClass(scenario);
        const QString url =
            QStringLiteral("vexaapp://sessionId=305&sessionName=Bench&user_id=%1&user_name=student&role=1"
                           "&token=YmVuY2g=&seesionStartTime=1700000000000&seesionEndTime=1700003600000"
                           "&audioFMS_url=rtmp://127.0.0.1:1/live&videoFMS_url=rtmp://127.0.0.1:1/live"
                           "&remote_url=127.0.0.1&remote_port=%2&language_name=cn")
                .arg(OWN_ID)
                .arg(server.port());
        client->context().injector().getInstance<platform::Invocation>()->invoke({url});
        if (!waitUntil([&] { return media->connections.size() >= 2; })) return false;
        for (auto* c : media->connections)
            c->emitStatus(platform::media::ConnectionStatus::Succeeded);
        auto* waiting = client->findView<app::WaitingView>();
        if (!waiting || !waitUntil([&] { return !waiting->isVisible(); })) return false;
        // Something that moves, so the window draws every frame it can.
        QQmlComponent spinner(&client->engine);
        spinner.setData(
            "import QtQuick\nRectangle { id: r; width: 6; height: 6; color: 'red'; property bool animating: "
            "false\nNumberAnimation on x { running: r.animating; from: 0; to: 200; duration: 1000; loops: "
            "Animation.Infinite } }",
            QUrl());
        auto* item = qobject_cast<QQuickItem*>(spinner.create());
        spinner_ = item;
        if (!item) return false;
        item->setParentItem(client->window.contentItem());
        item->setZ(1000);
        settle();
        return true;
    }

    const QList<lib::ChatVOPtr>& store() {
        return client->context().injector().getInstance<lib::IChatModel>()->getAllChats();
    }

    // Until the last message sent is stored and a few more frames have been drawn.
    bool arrived(qint64 lastStamp) {
        const bool ok = waitUntil(
            [&] { return !store().isEmpty() && qint64(store().last()->timeStamp) == lastStamp; }, 600'000);
        settle();
        return ok;
    }
    void settle() {
        const int until = frames.frames + 5;
        waitUntil([&] { return frames.frames >= until; }, 300);
    }

    struct Run {
        double longestGapMs = 0;
        double cpuPerMessageMs = 0;
        double netCpuPerMessageMs = 0; // less what the idle client spends in the same time
    };

    // count messages from one sender, in batches of `batch` every `everyMs` (one burst when batch >= count).
    Run deliver(int count, int batch, int everyMs, int from, int type, QString (*text)(int)) {
        QList<QByteArray> chunks;
        QByteArray chunk;
        qint64 last = 0;
        for (int i = 0; i < count; ++i) {
            last = ++stamp_;
            chunk += chatFrame(from, from == TEACHER_ID ? QStringLiteral("王老师") : QStringLiteral("学生"),
                               text(i), last, type);
            if ((i + 1) % batch == 0 || i + 1 == count) chunks << std::exchange(chunk, {});
        }
        settle();
        frames.reset();
        const double cpu0 = threadCpuMs();
        QElapsedTimer wall;
        wall.start();
        for (int i = 0; i < chunks.size(); ++i) {
            if (i > 0) waitUntil([&] { return wall.elapsed() >= qint64(i) * everyMs; }, 60'000);
            server.send(chunks[i]);
        }
        Run run;
        if (!arrived(last)) std::fprintf(stderr, "  (not all of them arrived)\n");
        const double cpu = threadCpuMs() - cpu0;
        run.cpuPerMessageMs = cpu / count;
        run.netCpuPerMessageMs = std::max(0.0, cpu - idleCpuPerMs * double(wall.elapsed())) / count;
        run.longestGapMs = double(frames.longest);
        return run;
    }

    // The toggle on then off, each timed from the tap's event to the next frame drawn.
    std::pair<double, double> toggle() {
        const auto once = [&](bool on) {
            settle();
            const int before = frames.frames;
            QElapsedTimer t;
            t.start();
            client->context().bus().dispatchEvent(
                lib::ChatToolBarViewEvent(lib::ChatToolBarViewEvent::CLICK_SEARCHBTN, on));
            waitUntil([&] { return frames.frames > before; }, 600'000);
            return double(t.nsecsElapsed()) / 1e6;
        };
        const double on = once(true);
        const double off = once(false);
        return {on, off};
    }

    // The window with nothing but its animation: its longest frame gap.
    double idleGap() {
        settle();
        frames.reset();
        QElapsedTimer t;
        t.start();
        waitUntil([&] { return t.elapsed() >= 1000; }, 5000);
        return double(frames.longest);
    }
    // What the joined client spends a millisecond on its own while no message comes (its timers and
    // whatever they draw), so a delivery's CPU can be given less it.
    void idleCpu() {
        settle();
        const double cpu0 = threadCpuMs();
        QElapsedTimer t;
        t.start();
        waitUntil([&] { return t.elapsed() >= 2000; }, 5000);
        idleCpuPerMs = (threadCpuMs() - cpu0) / double(t.elapsed());
    }

    // What the store's records hold: the record and its texts.
    double storeMb() {
        double bytes = 0;
        for (const lib::ChatVOPtr& c : store())
            bytes += sizeof(lib::ChatVO) + 32 +
                     2.0 * (c->content.capacity() + c->nickName.capacity() + c->dataStr.capacity()) + 3 * 24;
        return bytes / (1024.0 * 1024.0);
    }

    ScriptedClassroomServer server;
    std::unique_ptr<ClientHarness> client;
    FrameClock frames;
    qint64 stamp_ = 1'700'000'000'000;
    double idleCpuPerMs = 0;
    QQuickItem* spinner_ = nullptr;

    // Offscreen there is no display to wait for: a running animation draws as fast as the thread can,
    // so frame gaps are measured with it running and CPU with it stopped.
    void animate(bool on) {
        if (spinner_) spinner_->setProperty("animating", on);
        settle();
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false");
    QGuiApplication app(argc, argv);
    keepOutsideAddressesOnLoopback();
    const int longCount =
        qEnvironmentVariableIsSet("CHAT_BENCH_LONG") ? qEnvironmentVariableIntValue("CHAT_BENCH_LONG") : 3000;
    Bench bench;
    if (!bench.join()) {
        std::fprintf(stderr, "the client did not join the class\n");
        return 1;
    }
    bench.animate(true);
    const double idle = bench.idleGap();
    std::fprintf(stderr, "idle window, animated: longest frame gap %.0f ms\n", idle);
    bench.animate(false);
    bench.idleCpu();
    std::fprintf(stderr, "idle client, not animated: %.3f ms GUI-thread CPU a millisecond\n",
                 bench.idleCpuPerMs);

    const auto magic = bench.deliver(3000, 3000, 0, OWN_ID, 1, shortText);
    std::fprintf(
        stderr,
        "reference, 3000 magic smileys in one burst (stored, never listed): %.3f ms CPU a message, %.3f ms "
        "less the idle client\n",
        magic.cpuPerMessageMs, magic.netCpuPerMessageMs);

    const double rss1 = residentMb();
    bench.deliver(20, 20, 0, TEACHER_ID, 0, shortText); // the list's 20 rows, drawn
    const double rssRows = residentMb();
    const auto burst = bench.deliver(3000, 3000, 0, TEACHER_ID, 0, shortText);
    const double rss2 = residentMb();
    bench.animate(true);
    const auto burstFrames = bench.deliver(3000, 3000, 0, TEACHER_ID, 0, shortText);
    bench.animate(false);
    std::fprintf(
        stderr,
        "3000 messages in one burst: longest frame gap %.0f ms (%.1f x idle), %.3f ms GUI-thread CPU a "
        "message (%.2f x the reference), %.3f ms less the idle client\n",
        burstFrames.longestGapMs, burstFrames.longestGapMs / std::max(1.0, idle), burst.cpuPerMessageMs,
        burst.cpuPerMessageMs / std::max(1e-6, magic.cpuPerMessageMs), burst.netCpuPerMessageMs);
    std::fprintf(
        stderr,
        "  resident: %.1f MB with an empty list, %.1f MB with its first 20 rows (%+.1f MB), %.1f MB after "
        "the burst (retained %+.1f MB over the 20 rows; the store's 3000 records hold about %.1f MB)\n",
        rss1, rssRows, rssRows - rss1, rss2, rss2 - rssRows, bench.storeMb());

    const auto batches = bench.deliver(3000, 100, 150, TEACHER_ID, 0, shortText);
    bench.animate(true);
    const auto batchFrames = bench.deliver(3000, 100, 150, TEACHER_ID, 0, shortText);
    bench.animate(false);
    std::fprintf(
        stderr,
        "3000 messages in batches of 100 every 150 ms: longest frame gap %.0f ms, %.3f ms GUI-thread CPU "
        "a message, %.3f ms less the idle client\n",
        batchFrames.longestGapMs, batches.cpuPerMessageMs, batches.netCpuPerMessageMs);

    std::vector<double> ons, offs;
    for (int i = 0; i < 3; ++i) {
        const auto [on, off] = bench.toggle();
        ons.push_back(on);
        offs.push_back(off);
    }
    std::fprintf(stderr,
                 "teacher-only toggle, 3000 short messages stored: on %.1f ms, off %.1f ms (median of 3)\n",
                 median(ons), median(offs));

    const double rss3 = residentMb();
    bench.deliver(longCount, 100, 0, TEACHER_ID, 0, longText);
    ons.clear();
    offs.clear();
    double peak = 0;
    for (int i = 0; i < 3; ++i) {
        const auto [on, off] = bench.toggle();
        ons.push_back(on);
        offs.push_back(off);
        peak = std::max(peak, residentMb());
    }
    std::fprintf(stderr,
                 "teacher-only toggle, %d messages of 4000 characters stored: on %.1f ms, off %.1f ms "
                 "(median of 3); resident %.1f MB before them, %.1f MB after the toggles\n",
                 longCount, median(ons), median(offs), rss3, peak);
    return 0;
}
