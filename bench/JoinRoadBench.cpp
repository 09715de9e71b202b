// The join road of the real client, started as a process with an invocation URL against the
// scripted classroom server and nginx on 127.0.0.1, against references taken in the same run:
// - its first painted frame against that of a bare Qt Quick window (tools/barewindow), both read
//   from the scene graph's render timing lines and timed from the start of the process;
// - its logged-in line against the road's bare round trips on the same loopback without the client
//   (both media connections, then the five request and answer pairs of the classroom socket) plus
//   the bare window's first frame;
// - its resident memory (and the shared libraries it has loaded) at the logged-in line against the
//   bare window's at its first frame;
// - the classroom socket's share of the road, from the login to the room-list request as the server
//   sees them;
// - in a class of 10,000, the meeting's user list: from the server's reply to the client's next
//   request (the room list), against the same list filed by the registry alone (the registry bench).
// - a burst of 1,000 arrivals (join notices) into a class of 1,000 and of 10,000 in the real client:
//   from the burst to the client's next request (the room data it asks for on its own join notice,
//   sent right behind the burst); the ratio against log n's (1.33).
// Each figure is the median of the runs.
#include "lib/controller/session/ReUserGetRoomUsersCommand.h"
#include "lib/events/packer/user/PackUserGetRoomUsersEvent.h"
#include "lib/model/vo/MeetingVO.h"
#include "lib/model/vo/UserVO.h"
#include "lib/service/parse/meeting/PackMeetingCmd_1.h"
#include "lib/service/parse/room/PackRoomCmd_3.h"
#include "lib/service/parse/room/PackRoomCmd_4.h"
#include "lib/service/parse/user/PackUserCmd_1.h"
#include "lib/service/parse/user/PackUserCmd_5.h"
#include "platform/LogSink.h"
#include "platform/RealTimerService.h"
#include "platform/media/RtmpConnection.h"
#include "support/JoinRoadContext.h"
#include "support/PacketRecorder.h"
#include "support/Spin.h"
#include "support/classroom/ClassroomBodies.h"
#include "support/classroom/ClassroomFrameWriter.h"
#include "support/classroom/ScriptedClassroomServer.h"
#include "support/http/HttpTestServer.h"
#include "support/media/FfmpegTool.h"
#include "support/media/NginxRtmpServer.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSet>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <unistd.h>

using namespace vexa;
using namespace vexa::test;

namespace {

const QString MEETING_ID = QStringLiteral("4711");
const int OWN_ID = 3001;
const QString LOGGED_IN = QStringLiteral("audio ReRoomGetRoomListCommand InitUsersAudioCommand");

QString invocation(const QString& rtmp, quint16 classPort) {
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    return QStringLiteral("vexaapp://sessionId=%1&sessionName=Bench&user_id=%2&user_name=s&nick_name=s&role=1"
                          "&token=YmVuY2g=&seesionStartTime=%3&seesionEndTime=%4&audioFMS_url=%5"
                          "&videoFMS_url=%5&remote_url=127.0.0.1&remote_port=%6&language_name=cn")
        .arg(MEETING_ID)
        .arg(OWN_ID)
        .arg(start)
        .arg(start + 3'600'000)
        .arg(rtmp)
        .arg(classPort);
}

const QString FIRST_FRAME = QStringLiteral("Frame rendered with");

double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Resident memory of a process in MB.
double residentMb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// Shared libraries a process has mapped.
int librariesLoaded(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) return -1;
    QSet<QByteArray> libraries;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (const int at = line.indexOf('/'); at >= 0 && line.contains(".so")) libraries.insert(line.mid(at));
    return int(libraries.size());
}

// One start of a program: milliseconds from its start to its first painted frame and to the line
// waited for (-1 when either never came), and its resident memory and libraries when that line came.
struct Start {
    double firstFrameMs = -1;
    double lineMs = -1;
    double residentMb = -1;
    int libraries = -1;
};

// `more`, when given, keeps the program running after the line until it holds (or 30 s).
Start startAndWatch(const QString& program, const QStringList& arguments, const QString& line,
                    const QString& probe = {}, const std::function<bool()>& more = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    // The same render timing lines tell the client's first frame and the bare window's.
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
               QStringLiteral("qt.scenegraph.time.renderloop.debug=true"));
    if (!env.contains(QStringLiteral("VEXA_ASSETS")))
        env.insert(QStringLiteral("VEXA_ASSETS"), QStringLiteral(VEXA_SOURCE_DIR "/assets"));
    if (!probe.isEmpty()) env.insert(QStringLiteral("VEXA_PROBE_URL"), probe);
    if (geteuid() == 0) env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    Start start;
    QString output;
    QObject::connect(&process, &QProcess::readyRead, [&] {
        output += QString::fromUtf8(process.readAll());
        if (start.firstFrameMs < 0 && output.contains(FIRST_FRAME))
            start.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
        if (start.lineMs < 0 && output.contains(line)) {
            start.lineMs = double(clock.nsecsElapsed()) / 1e6;
            start.residentMb = residentMb(process.processId());
            start.libraries = librariesLoaded(process.processId());
        }
    });
    clock.start();
    process.start(program, arguments);
    spinUntil([&] { return start.lineMs >= 0 && start.firstFrameMs >= 0; }, 60000);
    if (more && start.lineMs >= 0) spinUntil(more, 30000);
    process.kill();
    process.waitForFinished(5000);
    return start;
}

// VEXA_BENCH_CLIENT names another build of the client, to compare builds against the same references.
Start client(const QString& url, const QString& probe, const std::function<bool()>& more = {}) {
    const QString other = qEnvironmentVariable("VEXA_BENCH_CLIENT");
    return startAndWatch(other.isEmpty() ? QStringLiteral(VEXA_BUILD_DIR "/app/vexa-client") : other, {url},
                         LOGGED_IN, probe, more);
}

Start bareWindow() {
    return startAndWatch(QStringLiteral(VEXA_BUILD_DIR "/tools/barewindow/barewindow"), {}, FIRST_FRAME);
}

bool connectMedia(const QString& uri) {
    platform::RealTimerService timers;
    platform::media::RtmpConnection nc(timers, nullptr, 6000);
    bool done = false, ok = false;
    nc.setStatusListener([&](const platform::media::ConnectionNotice& n) {
        done = true;
        ok = n.code == QStringLiteral("NetConnection.Connect.Success");
    });
    nc.connect(uri);
    spinUntil([&] { return done; }, 10000);
    nc.close();
    return ok;
}

// Sends one frame and waits for the next whole frame from the server.
bool roundTrip(QTcpSocket& socket, QByteArray& pending, const QByteArray& frame) {
    socket.write(frame);
    return spinUntil(
        [&] {
            pending += socket.readAll();
            if (pending.size() < 10) return false;
            const int len = qFromBigEndian<qint32>(pending.constData());
            if (pending.size() < 10 + len) return false;
            pending.remove(0, 10 + len);
            return true;
        },
        10000);
}

// Milliseconds of the road's round trips alone; -1 when one failed.
double roadRoundTrips(const QString& rtmp, quint16 classPort) {
    QElapsedTimer clock;
    clock.start();
    if (!connectMedia(rtmp) || !connectMedia(rtmp)) return -1;

    PacketRecorder codecs;
    auto user = std::make_shared<lib::UserVO>();
    user->userId = OWN_ID + 1;
    user->role = 1;
    user->roomId = 1;
    auto meeting = std::make_shared<lib::MeetingVO>();
    meeting->meetingId = MEETING_ID;
    auto stamp = [&](lib::PackCmdInVO& r, int module, int command, int room) {
        r.appModule = module;
        r.commandType = command;
        r.userId = user->userId;
        r.roomId = room;
        return codecs.send(r);
    };
    lib::PackMeetingCmd_1 login;
    login.userVo = user;
    login.meetingVo = meeting;
    lib::PackUserCmd_1 join;
    join.joinUserId = user->userId;
    join.joinRoomId = 1;
    join.lastRoomId = 1;
    join.forwardType = 1;
    lib::PackRoomCmd_3 init;
    init.targetRoomId = 1;
    lib::PackUserCmd_5 users;
    lib::PackRoomCmd_4 rooms;

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, classPort);
    if (!socket.waitForConnected(5000)) return -1;
    QByteArray pending;
    const bool ok = roundTrip(socket, pending, stamp(login, 1, 1, 0)) &&
                    roundTrip(socket, pending, stamp(join, 6, 1, 1)) &&
                    roundTrip(socket, pending, stamp(init, 2, 3, 1)) &&
                    roundTrip(socket, pending, stamp(users, 6, 5, 9999)) &&
                    roundTrip(socket, pending, stamp(rooms, 2, 4, 1));
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    return ok ? ms : -1;
}

struct Figures {
    std::vector<double> clientFrame, bareFrame, loggedIn, trips, clientMb, bareMb, clientLibs, bareLibs,
        socketRoad, userList, filing;
};
Figures figures;

// The road's real peers besides the classroom server: nginx for the streams and the web service's
// network probe.
struct RoadPeers {
    bool start(benchmark::State& state) {
        probe.route(QStringLiteral("/ping"), HttpResponse::ok("ok", "text/plain"));
        if (FfmpegTool::available() && nginx.start()) return true;
        state.SkipWithError("nginx with the RTMP module and ffmpeg are needed");
        return false;
    }
    // The client started from the class link of `server`, up to its logged-in line (and `more`).
    Start join(const ScriptedClassroomServer& server, const std::function<bool()>& more = {}) {
        return client(invocation(nginx.uri(), server.port()), probe.url(QStringLiteral("/ping")), more);
    }
    NginxRtmpServer nginx;
    HttpTestServer probe;
};

void JoinRoad(benchmark::State& state) {
    RoadPeers peers;
    if (!peers.start(state)) return;
    for (auto _ : state) {
        const Start bare = bareWindow();
        ScriptedClassroomServer server;
        server.serveClass(ClassroomScenario::standardClass());
        const double trips = roadRoundTrips(peers.nginx.uri(), server.port());
        // The classroom socket's share of the road: the client's login to its room-list request, as
        // the server sees them.
        QElapsedTimer socketClock;
        double socketRoad = -1;
        server.onFrame = [&](const ReceivedFrame& f) {
            if (f.connection < 2) return; // the bare round trips' connection
            if (f.appModule == 1 && f.commandType == 1) socketClock.start();
            if (f.appModule == 2 && f.commandType == 4 && socketRoad < 0 && socketClock.isValid())
                socketRoad = double(socketClock.nsecsElapsed()) / 1e6;
        };
        const Start road = peers.join(server);
        if (road.lineMs < 0 || road.firstFrameMs < 0 || trips < 0 || bare.firstFrameMs < 0) {
            state.SkipWithError("the road did not reach the logged-in state");
            return;
        }
        state.SetIterationTime(road.lineMs / 1000.0);
        figures.clientFrame.push_back(road.firstFrameMs);
        figures.bareFrame.push_back(bare.firstFrameMs);
        figures.loggedIn.push_back(road.lineMs);
        figures.trips.push_back(trips);
        figures.clientMb.push_back(road.residentMb);
        figures.bareMb.push_back(bare.residentMb);
        figures.socketRoad.push_back(socketRoad);
        figures.clientLibs.push_back(road.libraries);
        figures.bareLibs.push_back(bare.libraries);
    }
}

constexpr int BIG_CLASS = 10000;

// The same user list filed by the registry alone: the real codecs and commands, no screens.
double registryFiling(const QByteArray& frame) {
    platform::LogSink::setWriter([](const QString&) {});
    JoinRoadContext ctx;
    ctx.commands.mapEvent<lib::ReUserGetRoomUsersCommand, lib::PackUserGetRoomUsersEvent>(
        lib::PackUserGetRoomUsersEvent::PACK_USER_GET_USER_LIST);
    ctx.signIn(OWN_ID, 1, 1);
    QElapsedTimer clock;
    clock.start();
    ctx.injector.getInstance<lib::SCPacker>()->unpack(frame);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    platform::LogSink::setWriter({});
    return ms;
}

void BigClassUserList(benchmark::State& state) {
    RoadPeers peers;
    if (!peers.start(state)) return;
    for (auto _ : state) {
        ScriptedClassroomServer server;
        server.serveClass(ClassroomScenario::standardClass(1, 0, BIG_CLASS));
        QElapsedTimer clock;
        double replied = -1, next = -1;
        server.onFrame = [&](const ReceivedFrame& f) {
            if (f.appModule == 6 && f.commandType == 5) { // answered before this hook runs
                clock.start();
                replied = 0;
            } else if (f.appModule == 2 && f.commandType == 4 && replied >= 0 && next < 0) {
                next = double(clock.nsecsElapsed()) / 1e6;
            }
        };
        const Start road = peers.join(server);
        if (road.lineMs < 0 || next < 0) {
            state.SkipWithError("the road did not reach the logged-in state");
            return;
        }
        state.SetIterationTime(next / 1000.0);
        figures.userList.push_back(next);
        const QByteArray list = ClassroomFrameWriter::response(
            6, 5, 0, ClassroomBodies::userList(9999, server.session()->scenario().users), OWN_ID);
        figures.filing.push_back(registryFiling(list));
    }
}

constexpr int BURST = 1000;

ClassroomUser arrival(int userId) {
    ClassroomUser u = ClassroomUser::member(userId, QStringLiteral("s%1").arg(userId),
                                            QStringLiteral("学生%1").arg(userId), 0);
    u.joinTime = quint64(QDateTime::currentMSecsSinceEpoch());
    return u;
}

std::map<int, std::vector<double>> bursts;

void ArrivalBurst(benchmark::State& state) {
    const int classSize = int(state.range(0));
    RoadPeers peers;
    if (!peers.start(state)) return;
    for (auto _ : state) {
        ScriptedClassroomServer server;
        server.serveClass(ClassroomScenario::standardClass(1, 0, classSize));
        QByteArray burst;
        for (int i = 0; i < BURST; ++i) {
            const ClassroomUser u = arrival(900'000 + i);
            burst += ClassroomFrameWriter::command(6, 4, u.userId, 1, ClassroomBodies::participant(u), 1);
        }
        QElapsedTimer clock;
        double answered = -1;
        bool sent = false;
        server.onFrame = [&](const ReceivedFrame& f) {
            if (f.appModule == 2 && f.commandType == 4 && !sent) {
                sent = true;
                // Once the client has taken the room list (logged in), the burst and then its own
                // join notice, which it answers with a request for the room's data.
                QTimer::singleShot(300, &server, [&] {
                    const ClassroomUser* self = server.session()->scenario().user(OWN_ID);
                    if (!self) return;
                    clock.start();
                    server.send(burst + ClassroomFrameWriter::command(
                                            6, 4, OWN_ID, 1, ClassroomBodies::participant(*self), 1));
                });
            } else if (f.appModule == 2 && f.commandType == 3 && clock.isValid() && answered < 0) {
                answered = double(clock.nsecsElapsed()) / 1e6;
            }
        };
        peers.join(server, [&] { return answered >= 0; });
        if (answered < 0) {
            state.SkipWithError("the client did not take the burst");
            return;
        }
        state.SetIterationTime(answered / 1000.0);
        bursts[classSize].push_back(answered);
    }
}

BENCHMARK(JoinRoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BigClassUserList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ArrivalBurst)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const Figures& f = figures;
    if (!f.loggedIn.empty()) {
        const double frame = median(f.clientFrame), bare = median(f.bareFrame);
        const double logged = median(f.loggedIn), trips = median(f.trips);
        const double mb = median(f.clientMb), bareMb = median(f.bareMb);
        std::printf("first frame   client %7.1f ms  bare window %7.1f ms               ratio %5.2f\n", frame,
                    bare, frame / bare);
        std::printf("logged in     client %7.1f ms  round trips %7.1f ms + frame %5.1f  ratio %5.2f\n",
                    logged, trips, bare, logged / (trips + bare));
        std::printf("resident      client %7.1f MB  bare window %7.1f MB               ratio %5.2f\n", mb,
                    bareMb, mb / bareMb);
        std::printf("libraries     client %7.0f     bare window %7.0f\n", median(f.clientLibs),
                    median(f.bareLibs));
        std::printf("socket road   client %7.1f ms from its login to its room-list request\n",
                    median(f.socketRoad));
    }
    if (!f.userList.empty()) {
        const double list = median(f.userList), filing = median(f.filing);
        std::printf("user list of %d  client %7.1f ms  registry alone %6.1f ms         ratio %5.2f\n",
                    BIG_CLASS + 2, list, filing, list / filing);
    }
    if (bursts.count(1000) && bursts.count(10000)) {
        const double small = median(bursts[1000]), large = median(bursts[10000]);
        std::printf("burst of %d  into 1,000 %7.1f ms  into 10,000 %7.1f ms  ratio %5.2f (log n: %.2f)\n",
                    BURST, small, large, large / small, std::log2(10000.0) / std::log2(1000.0));
    }
    benchmark::Shutdown();
    return 0;
}
