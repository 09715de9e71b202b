/*
 * Starts the built client as a separate process with one invocation argument and follows it until
 * it has joined a scripted classroom and asked for the right media. The classroom server, an nginx
 * RTMP server and an HTTP probe all run locally, and their addresses reach the client through the
 * argument and the environment. The class must be scripted and the teacher's streams started
 * before the client, which begins its join at once. The verdict comes from three records: the
 * requests the classroom server saw, the plays in nginx's log and the client's own output.
 */
#include "lib/utils/StreamUtil.h"
#include "support/QtPrinters.h"
#include "support/Spin.h"
#include "support/classroom/ScriptedClassroomServer.h"
#include "support/http/HttpTestServer.h"
#include "support/media/FfmpegTool.h"
#include "support/media/NginxRtmpServer.h"

#include <QDateTime>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUrl>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace vexa;
using namespace vexa::test;

namespace {

const QString MEETING_ID = QStringLiteral("4711");
// The trailing equals sign becomes %3D when percent-encoded, so the two forms differ and the log
// is searched for both.
const QString TOKEN = QStringLiteral("c2VjcmV0LWpvaW4tdG9rZW4=");
const int OWN_ID = 3001;
const int TEACHER_ID = 1001;
// The first room list after the join writes this line, and only then.
const QString LOGGED_IN = QStringLiteral("audio ReRoomGetRoomListCommand InitUsersAudioCommand");

// A class layout and what the client must make of it. studentRoom is what the server is scripted
// with and expectedRoom is what the client must request. They can differ: with classStatus 3 a
// student placed in room 2 must still join room 1.
struct RoadCase {
    const char* name;
    int classStatus;
    int groups;
    int studentRoom;
    int expectedRoom;
    QList<int> playedAudio; // participants whose audio the client must ask for
    bool teacherVideo;
    friend void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }
};

// The ids depend on the start time, so the publishers, the expected plays and the invocation must
// all use the fixture's one start value.
QString streamId(const QString& start, int userId, const QString& kind) {
    return lib::StreamUtil::getStreamId(start, MEETING_ID, userId, kind);
}

// Who asked nginx to play what, from its info log.
bool played(const NginxRtmpServer& nginx, const QString& id) {
    // The closing quote is part of the pattern, so an id that is only the beginning of a longer
    // one does not match.
    return nginx.log().contains(QStringLiteral("play: name='%1'").arg(id));
}

class JoinRoadEndToEnd : public testing::TestWithParam<RoadCase> {
protected:
    void SetUp() override {
        // A skip here leaves out the test body, but TearDown still runs, which is why it looks at
        // the process state first.
        if (!FfmpegTool::available()) GTEST_SKIP() << "ffmpeg is not installed";
        if (!nginx.start()) GTEST_SKIP() << nginx.error().toStdString();
        probe.route(QStringLiteral("/ping"), HttpResponse::ok("ok", "text/plain"));
        start = QString::number(QDateTime::currentMSecsSinceEpoch());
    }
    void TearDown() override {
        if (client.state() != QProcess::NotRunning) {
            // The process must be gone before the members are destroyed: output is declared after
            // client, so it is destroyed earlier, and the readyRead handler appends to it.
            client.kill();
            client.waitForFinished(5000);
        }
    }

    QString invocation() const {
        // Audio and video get the same address, so both kinds of play show up in one nginx log.
        const QString rtmp = nginx.uri();
        QStringList pairs = {
            QStringLiteral("sessionId=") + MEETING_ID,
            QStringLiteral("sessionName=Demo"),
            QStringLiteral("user_id=%1").arg(OWN_ID),
            QStringLiteral("user_name=student"),
            QStringLiteral("nick_name=%E5%AD%A6%E7%94%9F"),
            QStringLiteral("role=1"),
            QStringLiteral("token=") + TOKEN,
            QStringLiteral("seesionStartTime=") + start,
            QStringLiteral("seesionEndTime=") + QString::number(start.toLongLong() + 3'600'000),
            QStringLiteral("audioFMS_url=") + rtmp,
            QStringLiteral("videoFMS_url=") + rtmp,
            QStringLiteral("remote_url=127.0.0.1"),
            QStringLiteral("remote_port=%1").arg(server.port()),
            QStringLiteral("language_name=cn"),
        };
        return QStringLiteral("vexaapp://") + pairs.join(u'&');
    }

    void startClient() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Offscreen and software rendering let the client run without a display or a GPU.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        env.insert(QStringLiteral("VEXA_ASSETS"), QStringLiteral(VEXA_SOURCE_DIR "/assets"));
        env.insert(QStringLiteral("VEXA_PROBE_URL"), probe.url(QStringLiteral("/ping")));
        env.insert(QStringLiteral("VEXA_WEB_BASE"), probe.url(QStringLiteral("")));
        // Chromium, which Qt WebEngine is built on, refuses to start as root while its sandbox is
        // on.
        if (geteuid() == 0) env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        client.setProcessEnvironment(env);
        // With both channels merged, the search for the login line and for the token covers
        // standard error as well. The handler is connected before the start so that no early
        // output is missed.
        client.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&client, &QProcess::readyRead,
                         [this] { output += QString::fromUtf8(client.readAll()); });
        client.start(QStringLiteral(VEXA_BUILD_DIR "/app/vexa-client"), {invocation()});
        ASSERT_TRUE(client.waitForStarted(10000));
    }

    NginxRtmpServer nginx;
    ScriptedClassroomServer server;
    HttpTestServer probe;
    FfmpegTool teacherAudio, teacherVideo;
    QProcess client;
    QString output;
    QString start;
};

TEST_P(JoinRoadEndToEnd, FromTheInvocationToTheLoggedInStateHearingTheRoom) {
    const RoadCase& c = GetParam();
    server.serveClass(ClassroomScenario::standardClass(c.classStatus, c.groups, 3, c.studentRoom));

    const QString audioId = streamId(start, TEACHER_ID, QStringLiteral("audio"));
    const QString videoId = streamId(start, TEACHER_ID, QStringLiteral("video"));
    // The teacher publishes in each case, even where the client must not listen, so a missing play
    // is the client's choice and not a missing stream. The -re option paces ffmpeg at real time,
    // like a live source.
    teacherAudio.start({"-re", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-c:a",
                        "nellymoser", "-f", "flv", nginx.uri() + u'/' + audioId});
    teacherVideo.start({"-re", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=15", "-c:v", "flv1", "-f",
                        "flv", nginx.uri() + u'/' + videoId});
    startClient();

    // A play request in the log is enough. Participants 2001 and 2003 publish nothing here, yet
    // the client must still ask for their audio.
    QList<QString> wanted;
    for (int id : c.playedAudio)
        wanted << streamId(start, id, QStringLiteral("audio"));
    if (c.teacherVideo) wanted << videoId;
    // Three things must come together within a minute: the last join request 2/4, the login line
    // and each wanted play. They arrive over separate connections, so no order among them is
    // assumed.
    const bool done = spinUntil(
        [&] {
            if (!server.commands().contains(QStringLiteral("2/4")) || !output.contains(LOGGED_IN))
                return false;
            for (const QString& id : wanted)
                if (!played(nginx, id)) return false;
            return true;
        },
        60000);
    ASSERT_TRUE(done) << c.name << "\nserver: " << server.commands().join(u' ').toStdString() << "\nclient:\n"
                      << output.toStdString() << "\nnginx:\n"
                      << nginx.log().toStdString();

    // The road's requests, each once and in order (the heartbeat is off in the shipped configuration).
    QStringList road = server.commands();
    road.removeAll(QStringLiteral("20/0"));
    // The whiteboard asks for the stored drawings of the page it shows once the initial data is in;
    // those requests are the whiteboard's, not the join road's.
    road.removeIf([](const QString& kind) { return kind.startsWith(QLatin1String("3/")); });
    // Only the first six are compared, so requests that follow the join do not fail the test.
    EXPECT_EQ(road.mid(0, 6), QStringList({"1/1", "7/14", "6/1", "2/3", "6/5", "2/4"})) << c.name;
    const auto join = server.framesOf(6, 1);
    ASSERT_EQ(join.size(), 1);
    EXPECT_EQ(join[0].fields.value(QStringLiteral("joinUserId")).toInt(), OWN_ID);
    EXPECT_EQ(join[0].fields.value(QStringLiteral("joinRoomId")).toInt(), c.expectedRoom) << c.name;
    const auto init = server.framesOf(2, 3);
    ASSERT_EQ(init.size(), 1);
    EXPECT_EQ(init[0].fields.value(QStringLiteral("targetRoomId")).toInt(), c.expectedRoom) << c.name;
    const auto users = server.framesOf(6, 5);
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users[0].header.roomId, 9999);

    // These checks work both ways: in the group room case the teacher's audio and video must not
    // have been requested by the time the wait ended.
    EXPECT_EQ(played(nginx, audioId), c.playedAudio.contains(TEACHER_ID)) << c.name;
    EXPECT_EQ(played(nginx, videoId), c.teacherVideo) << c.name;
    EXPECT_FALSE(output.contains(TOKEN)) << "the login token reached the log";
    EXPECT_FALSE(output.contains(QUrl::toPercentEncoding(TOKEN))) << "the login token reached the log";
}

// The first three layouts all lead to room 1 with the teacher's audio and video. The last leads to
// room 2, with the audio of two participants and no teacher video.
INSTANTIATE_TEST_SUITE_P(
    All, JoinRoadEndToEnd,
    testing::Values(RoadCase{"main room only", 1, 0, 0, 1, {TEACHER_ID}, true},
                    RoadCase{"groups, placed in the main room", 2, 2, 1, 1, {TEACHER_ID}, true},
                    RoadCase{"everybody back in the main room", 3, 2, 2, 1, {TEACHER_ID}, true},
                    RoadCase{"groups, placed in a group room", 2, 2, 2, 2, {2001, 2003}, false}));

} // namespace
