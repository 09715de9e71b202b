// The whole join road: the real client started as a process with an invocation URL against the
// scripted classroom server and nginx on 127.0.0.1, timed from the start of the process to the
// logged-in log line; beside it, in the same run, the round trips that road needs on the same
// loopback without the client (both media connections, then the five request and answer pairs of
// the classroom socket), and the ratio of the two.
#include "lib/model/vo/MeetingVO.h"
#include "lib/model/vo/UserVO.h"
#include "lib/service/parse/meeting/PackMeetingCmd_1.h"
#include "lib/service/parse/room/PackRoomCmd_3.h"
#include "lib/service/parse/room/PackRoomCmd_4.h"
#include "lib/service/parse/user/PackUserCmd_1.h"
#include "lib/service/parse/user/PackUserCmd_5.h"
#include "platform/RealTimerService.h"
#include "platform/media/RtmpConnection.h"
#include "support/PacketRecorder.h"
#include "support/Spin.h"
#include "support/classroom/ScriptedClassroomServer.h"
#include "support/http/HttpTestServer.h"
#include "support/media/FfmpegTool.h"
#include "support/media/NginxRtmpServer.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTcpSocket>
#include <QtEndian>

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

// Milliseconds from the start of the client process to its logged-in line; -1 when it never came.
double clientToLoggedIn(const QString& url, const QString& probe) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("VEXA_ASSETS"), QStringLiteral(VEXA_SOURCE_DIR "/assets"));
    env.insert(QStringLiteral("VEXA_PROBE_URL"), probe);
    if (geteuid() == 0) env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    QProcess client;
    client.setProcessEnvironment(env);
    client.setProcessChannelMode(QProcess::MergedChannels);
    QString output;
    QObject::connect(&client, &QProcess::readyRead, [&] { output += QString::fromUtf8(client.readAll()); });
    QElapsedTimer clock;
    clock.start();
    client.start(QStringLiteral(VEXA_BUILD_DIR "/app/vexa-client"), {url});
    const bool ok = spinUntil([&] { return output.contains(LOGGED_IN); }, 60000);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    client.kill();
    client.waitForFinished(5000);
    return ok ? ms : -1;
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

void JoinRoad(benchmark::State& state) {
    NginxRtmpServer nginx;
    if (!FfmpegTool::available() || !nginx.start()) {
        state.SkipWithError("nginx with the RTMP module and ffmpeg are needed");
        return;
    }
    HttpTestServer probe;
    probe.route(QStringLiteral("/ping"), HttpResponse::ok("ok", "text/plain"));
    double clientSum = 0, tripsSum = 0;
    int runs = 0;
    for (auto _ : state) {
        ScriptedClassroomServer server;
        server.serveClass(ClassroomScenario::standardClass());
        const double trips = roadRoundTrips(nginx.uri(), server.port());
        const double client =
            clientToLoggedIn(invocation(nginx.uri(), server.port()), probe.url(QStringLiteral("/ping")));
        if (client < 0 || trips < 0) {
            state.SkipWithError("the road did not reach the logged-in state");
            return;
        }
        state.SetIterationTime(client / 1000.0);
        clientSum += client;
        tripsSum += trips;
        ++runs;
    }
    if (runs == 0) return;
    state.counters["client_ms"] = clientSum / runs;
    state.counters["roundtrips_ms"] = tripsSum / runs;
    state.counters["client_per_roundtrips"] = clientSum / tripsSum;
}

BENCHMARK(JoinRoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
