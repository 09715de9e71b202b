// The whiteboard at its real cost: the whole client in its window (offscreen), joined to the scripted
// classroom server on 127.0.0.1, with the whiteboard on screen.
// - History/N: the server's answer to a page's history request carrying N stored commands of one
//   element each (free lines, lines, rectangles, ellipses and arrows over the canvas), timed from
//   the moment the server writes it to the first frame that shows the page with all N elements.
// - Live/N: one live line of the teacher on a page that shows N elements already, timed from the
//   server's write to the first frame that shows it.
// - Picture/B: the layer's picture of the page left by Live/10000 painted again whole, in B bands
//   (1: one painter on the GUI thread; 0: as many as the client uses).
// Prints the History 10,000 / 100 ratio (linear is 100), the Live 10,000 / Live 0 ratio and how many
// times quicker the banded picture is than one painter's.
#include "RealTimeReporter.h"
#include "app/view/LoadingView.h"
#include "app/view/MainRoomView.h"
#include "app/view/PaintContentView.h"
#include "app/view/PaintView.h"
#include "app/view/TopView.h"
#include "lib/constants/FilePaintConstant.h"
#include "lib/events/packer/paint/PackPaintGetClearEvent.h"
#include "lib/events/packer/room/PackRoomToServerGetInitDataEvent.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/UserVO.h"
#include "lib/paint/LayerPainter.h"
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/socket/ISocketService.h"
#include "support/ClientHarness.h"
#include "support/LoginFakes.h"
#include "support/Spin.h"
#include "support/WhiteboardClass.h"
#include "support/classroom/ClassroomBodies.h"
#include "support/classroom/ClassroomFrameWriter.h"
#include "support/classroom/ScriptedClassroomServer.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

using namespace vexa;
using namespace vexa::lib;
using namespace vexa::test;

namespace {

constexpr int BOARD = FilePaintConstant::BLACKBOARD_FILE_ID;
constexpr int OWN_ID = 3001;
constexpr int TEACHER_ID = 1001;
constexpr int PAGE = 2;

// One element record as the wire carries it: creator, id, rotation, style, kind, place, operation,
// then the kind's points.
QByteArray element(int id, int n) {
    constexpr int kinds[] = {3, 1, 2, 5, 8};
    const int kind = kinds[n % 5];
    const double x = 40 + (n * 97) % 1900, y = 40 + (n * 61) % 1400;
    const quint32 colours[] = {0xFF0000, 0x0000FF, 0x00A000, 0x202020};
    ClassroomFrameWriter w;
    w.i32(TEACHER_ID)
        .i32(id)
        .i32(0)
        .f32(0)
        .i32(colours[n % 4])
        .i8(1)
        .i8(kind == 3 ? 4 : 3)
        .i32(kind == 2 ? 40 : 100)
        .i32(0);
    w.i8(kind).boolean(false).f32(0).f32(0).f32(0).f32(0).i32(1);
    if (kind == 3) {
        w.i32(16);
        for (int p = 0; p < 16; ++p)
            w.f32(x + p * 6).f32(y + ((p * 7) % 11) * 4);
    } else {
        w.f32(x).f32(y).f32(x + 60 + n % 50).f32(y + 30 + n % 40);
    }
    return w.bytes();
}

QByteArray drawing(const QList<QByteArray>& elements) {
    ClassroomFrameWriter w;
    w.i32(BOARD).i16(PAGE).i16(0).i8(1).i32(elements.size());
    for (const QByteArray& e : elements)
        w.raw(e);
    return w.bytes();
}

QByteArray history(int count, int firstId) {
    ClassroomFrameWriter body;
    body.i32(BOARD).i16(PAGE).i32(count);
    for (int n = 0; n < count; ++n)
        body.i32(TEACHER_ID)
            .i32(n + 1)
            .u64(1'700'000'000'000ull + n)
            .i8(3)
            .raw(drawing({element(firstId + n, n)}));
    return ClassroomFrameWriter::response(3, 3, 0, body.bytes(), OWN_ID);
}

QByteArray live(int id) {
    return ClassroomFrameWriter::command(3, 1, TEACHER_ID, 1, drawing({element(id, 1)}), 3);
}

QByteArray clear() {
    ClassroomFrameWriter w;
    w.i32(BOARD).i16(PAGE);
    return ClassroomFrameWriter::command(3, 4, TEACHER_ID, 1, w.bytes(), 3);
}

// The client joined to the scripted class with the whiteboard at page 2 filling its 540 x 960 window.
struct Classroom {
    Classroom() {
        client.window.show();
        client.start();
        auto* cover = client.findView<app::LoadingView>();
        client.root->removeView(cover);
        delete cover;
        client.findView<app::TopView>()->setVisible(false);
        board = client.findView<app::MainRoomView>()->paintContent();
        host = std::make_unique<QQuickItem>(client.window.contentItem());
        host->setSize(QSizeF(540, 960));
        host->setZ(100);
        QObject::disconnect(board->parentItem(), nullptr, board, nullptr);
        board->setParentItem(host.get());
        board->setPosition({0, 300});
        board->setSize(QSizeF(540, 405));

        ParseUtils::setTimeSource([] { return qint64(1'700'000'000'000); });
        auto& injector = client.context().injector();
        fileOwnStudent(*injector.getInstance<IUserModel>(), OWN_ID);
        const ClassroomRoom room = whiteboardRoom(TEACHER_ID, BOARD, PAGE);
        server.addStep(ClassroomScriptStep::send(
            2, 3, ClassroomFrameWriter::response(2, 3, 0, ClassroomBodies::initialData(room), OWN_ID)));
        client.context().bus().addEventListener(PackPaintGetClearEvent::PACK_CLEAR_GET_CMDS,
                                                [this](const fw::Event&) { ++clears; });
        injector.getInstance<ISocketService>()->connect(QStringLiteral("127.0.0.1"), server.port());
        PackRoomToServerGetInitDataEvent ask(PackRoomToServerGetInitDataEvent::GET_INIT_DATA);
        ask.roomId = 1;
        client.context().bus().dispatchEvent(ask);
        spinUntil([&] { return server.framesOf(3, 3).size() >= 1; }, 10000);

        // A frame whose scene was taken while the layer held `expected` elements ends the wait.
        QObject::connect(
            &client.window, &QQuickWindow::beforeSynchronizing, &client.window,
            [this] { syncedWith = layer().numChildren(); }, Qt::DirectConnection);
        QObject::connect(
            &client.window, &QQuickWindow::frameSwapped, &client.window,
            [this] {
                if (waiting && syncedWith == expected) {
                    waiting = false;
                    shownNs = clock.nsecsElapsed();
                }
            },
            Qt::DirectConnection);
    }
    ~Classroom() { ParseUtils::setTimeSource({}); }

    const PaintLayer& layer() const { return board->paintView()->layer(); }

    // Milliseconds from writing the bytes to the frame that shows `count` elements; -1 if none came.
    double timeToFrame(const QByteArray& bytes, int count) {
        expected = count;
        waiting = true;
        clock.start();
        server.send(bytes);
        if (!spinUntil([&] { return !waiting; }, 30000)) return -1;
        return double(shownNs) / 1e6;
    }
    void emptyPage() {
        const int before = clears;
        server.send(clear());
        spinUntil([&] { return clears > before && layer().numChildren() == 0; }, 10000);
        drainEvents();
    }

    LoginFakes fakes;
    ClientHarness client{fakes.overrides(), true};
    ScriptedClassroomServer server;
    app::PaintContentView* board = nullptr;
    std::unique_ptr<QQuickItem> host;
    int clears = 0;
    int syncedWith = -1;
    int expected = 0;
    bool waiting = false;
    QElapsedTimer clock;
    qint64 shownNs = 0;
};

Classroom* classroom = nullptr;
int nextId = 1'000'000;

void History(benchmark::State& state) {
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        classroom->emptyPage();
        const QByteArray reply = history(n, nextId);
        nextId += n;
        state.ResumeTiming();
        const double ms = classroom->timeToFrame(reply, n);
        if (ms < 0) {
            state.SkipWithError("the page was never shown");
            break;
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(History)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void Live(benchmark::State& state) {
    const int n = int(state.range(0));
    classroom->emptyPage();
    if (n > 0 && classroom->timeToFrame(history(n, nextId), n) < 0) state.SkipWithError("no history");
    nextId += n;
    int count = n;
    for (auto _ : state) {
        drainEvents();
        const double ms = classroom->timeToFrame(live(nextId++), ++count);
        if (ms < 0) {
            state.SkipWithError("the element was never shown");
            break;
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(Live)->Arg(0)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void Picture(benchmark::State& state) {
    const PaintLayer& layer = classroom->layer();
    std::vector<const DisplayNode*> nodes;
    for (int i = 0; i < layer.numChildren(); ++i)
        if (!PaintLayer::isPointer(*layer.childAt(i))) nodes.push_back(layer.childAt(i).get());
    const QSize size = classroom->board->size().toSize();
    const double sx = size.width() / 2048.0, sy = size.height() / 1536.0;
    for (auto _ : state) {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        LayerPainter::paint(picture, nodes, sx, sy, int(state.range(0)));
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.counters["elements"] = double(nodes.size());
}
BENCHMARK(Picture)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        Classroom room;
        classroom = &room;
        bench::RealTimeReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        classroom = nullptr;
        auto& t = reporter.times;
        const auto ratio = [&t](const char* a, const char* b) {
            return t.count(a) && t.count(b) && t.at(b) > 0 ? t.at(a) / t.at(b) : -1.0;
        };
        std::printf("history 10000 / 100: %.1fx (linear: 100x)\n",
                    ratio("History/10000/iterations:5/manual_time", "History/100/iterations:5/manual_time"));
        std::printf("live on 10000 / live on an empty page: %.2fx\n",
                    ratio("Live/10000/iterations:20/manual_time", "Live/0/iterations:20/manual_time"));
        std::printf("picture of 10000, one painter / %d bands: %.2fx\n", LayerPainter::defaultBands(),
                    ratio("Picture/1/iterations:5/real_time", "Picture/0/iterations:5/real_time"));
    }
    benchmark::Shutdown();
    return 0;
}
