/*
 * Runs the built client as a child process against a scripted classroom server and an nginx RTMP
 * server, and judges it from outside. The evidence is the plays in the nginx log, the client's own
 * output and the commands the server recorded. The fixture starts the servers and fixes the
 * session's start time, which goes into each stream id and into the client's invocation. The test
 * then publishes the teacher's streams, starts the client, waits for the login and sends the room
 * commands that regroup the student.
 */
#include "lib/utils/StreamUtil.h"
#include "support/QtPrinters.h"
#include "support/Spin.h"
#include "support/classroom/ClassroomBodies.h"
#include "support/classroom/ClassroomFrameWriter.h"
#include "support/classroom/ScriptedClassroomServer.h"
#include "support/http/HttpTestServer.h"
#include "support/media/FfmpegTool.h"
#include "support/media/NginxRtmpServer.h"

#include <QDateTime>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace vexa;
using namespace vexa::test;

namespace {

const QString MEETING_ID = QStringLiteral("4711");
const int OWN_ID = 3001;
const int TEACHER_ID = 1001;
// Looked up in the client's output as one unbroken piece of text, so the words, their order and
// the single spaces all have to match.
const QString LOGGED_IN = QStringLiteral("audio ReRoomGetRoomListCommand InitUsersAudioCommand");

// The student's client, started from its invocation against the scripted server and nginx.
class RegroupEndToEnd : public testing::Test {
protected:
    void SetUp() override {
        // A skip returns from SetUp at once and the test body does not run, but TearDown still
        // does; it then finds the client not running.
        if (!FfmpegTool::available()) GTEST_SKIP() << "ffmpeg is not installed";
        if (!nginx.start()) GTEST_SKIP() << nginx.error().toStdString();
        probe.route(QStringLiteral("/ping"), HttpResponse::ok("ok", "text/plain"));
        // Taken once in milliseconds and kept as text: the ids built here match those the client
        // plays only if both sides use the same start.
        start = QString::number(QDateTime::currentMSecsSinceEpoch());
    }
    void TearDown() override {
        // Members are destroyed in reverse order, so output goes before client, whose readyRead
        // slot appends to it. Ending the process here keeps that slot from firing on a string that
        // is gone.
        if (client.state() != QProcess::NotRunning) {
            client.kill();
            client.waitForFinished(5000);
        }
    }

    QString streamId(int userId, const QString& kind) const {
        return lib::StreamUtil::getStreamId(start, MEETING_ID, userId, kind);
    }
    // Counts over the whole nginx log, so the number only grows: a stream played, closed and
    // played again gives 2.
    int plays(const QString& id) const {
        return nginx.log().count(QStringLiteral("play: name='%1'").arg(id));
    }
    QString diagnosis() const {
        return QStringLiteral("server: ") + server.commands().join(u' ') + QStringLiteral("\nclient:\n") +
               output + QStringLiteral("\nnginx:\n") + nginx.log();
    }

    void startClient() {
        const QStringList pairs = {
            QStringLiteral("sessionId=") + MEETING_ID,
            QStringLiteral("sessionName=Demo"),
            QStringLiteral("user_id=%1").arg(OWN_ID),
            QStringLiteral("user_name=student"),
            QStringLiteral("nick_name=student"),
            QStringLiteral("role=1"),
            QStringLiteral("token=dG9rZW4="),
            QStringLiteral("seesionStartTime=") + start,
            QStringLiteral("seesionEndTime=") + QString::number(start.toLongLong() + 3'600'000),
            QStringLiteral("audioFMS_url=") + nginx.uri(),
            QStringLiteral("videoFMS_url=") + nginx.uri(),
            QStringLiteral("screenShareFMS_url=") + nginx.uri(),
            QStringLiteral("remote_url=127.0.0.1"),
            QStringLiteral("remote_port=%1").arg(server.port()),
            QStringLiteral("language_name=cn"),
        };
        // Starts from a copy of this process's environment, so PATH and the like stay and the
        // changes reach the child alone.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform and the software renderer let the client run without a display or
        // a GPU.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        env.insert(QStringLiteral("VEXA_ASSETS"), QStringLiteral(VEXA_SOURCE_DIR "/assets"));
        env.insert(QStringLiteral("VEXA_PROBE_URL"), probe.url(QStringLiteral("/ping")));
        env.insert(QStringLiteral("VEXA_WEB_BASE"), probe.url(QStringLiteral("")));
        // Chromium, which Qt WebEngine is built on, refuses to start as root with its sandbox on.
        if (geteuid() == 0) env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        client.setProcessEnvironment(env);
        // Standard error is merged into standard output, so one readyRead slot gathers both in
        // output.
        client.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&client, &QProcess::readyRead,
                         [this] { output += QString::fromUtf8(client.readAll()); });
        client.start(QStringLiteral(VEXA_BUILD_DIR "/app/vexa-client"),
                     {QStringLiteral("vexaapp://") + pairs.join(u'&')});
        // A failed ASSERT leaves only this helper, not the test that called it; the test then
        // stops at its own first wait.
        ASSERT_TRUE(client.waitForStarted(10000));
    }

    // A room command from the teacher, as the server relays it.
    void sendRoomCommand(int command, const QByteArray& body) {
        server.send(ClassroomFrameWriter::command(2, command, TEACHER_ID, 1, body));
    }

    NginxRtmpServer nginx;
    ScriptedClassroomServer server;
    HttpTestServer probe;
    QProcess client;
    QString output;
    QString start;
};

TEST_F(RegroupEndToEnd, TheStudentIsMovedIntoGroupTwoAndBackWithoutAJoinRequest) {
    // The class has to be set before the client connects, since the server answers the login from
    // it.
    server.serveClass(ClassroomScenario::standardClass(2, 2, 3, 1));
    FfmpegTool teacherAudio, teacherVideo;
    // The generated sources have no end and "-re" sends them at natural speed, so both teacher
    // streams last through both moves.
    teacherAudio.start({"-re", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-c:a",
                        "nellymoser", "-f", "flv", nginx.uri() + u'/' + streamId(TEACHER_ID, "audio")});
    teacherVideo.start({"-re", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=15", "-c:v", "flv1", "-f",
                        "flv", nginx.uri() + u'/' + streamId(TEACHER_ID, "video")});
    startClient();
    const QString voice = streamId(TEACHER_ID, "audio");
    const QString camera = streamId(TEACHER_ID, "video");
    // Exactly one play of each stream is the base for the later counts.
    ASSERT_TRUE(spinUntil(
        [&] { return output.contains(LOGGED_IN) && plays(voice) == 1 && plays(camera) == 1; }, 60000))
        << diagnosis().toStdString();
    const QStringList roadSoFar = server.commands();

    // The teacher forms the groups: the student goes with 2001 and 2003 into room 2.
    ClassroomScenario& s = server.session()->scenario();
    // s refers to the server's own scenario, and the layout body is built from it, so the student
    // must be moved before the command is made.
    s.user(OWN_ID)->roomId = 2;
    s.user(OWN_ID)->lastRoomId = 1;
    sendRoomCommand(10, ClassroomBodies::groupLayout(s, 2));
    const QStringList mates = {streamId(2001, "audio"), streamId(2003, "audio")};
    // The move is complete when both mates are played and both teacher streams are reported
    // closed; the checks after it rely on that.
    ASSERT_TRUE(spinUntil(
        [&] {
            return plays(mates[0]) == 1 && plays(mates[1]) == 1 &&
                   output.contains(QStringLiteral("stream %1 closed!").arg(voice)) &&
                   output.contains(QStringLiteral("stream %1 closed!").arg(camera));
        },
        30000))
        << diagnosis().toStdString();
    EXPECT_EQ(plays(streamId(2002, "audio")), 0) << "2002 is in the other group";
    EXPECT_EQ(plays(voice), 1);

    // The teacher deletes group 2: everybody of it is back in the main room, the teacher is played again.
    for (int id : {OWN_ID, 2001, 2003})
        s.user(id)->roomId = 1;
    // The room goes after its users have left it, and before the body is built from the changed
    // scenario.
    s.rooms.removeIf([](const ClassroomRoom& r) { return r.roomId == 2; });
    sendRoomCommand(15, ClassroomBodies::roomDeleted(s, 2, 2));
    // Two plays each: one from the login and one from the return to the main room.
    ASSERT_TRUE(spinUntil([&] { return plays(voice) == 2 && plays(camera) == 2; }, 30000))
        << diagnosis().toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("ReRoomDeleteRoomCommand room 2")));

    // Neither move asked the server to join a room or for a room's data.
    QStringList after = server.commands().mid(roadSoFar.size());
    // after holds what came since the login: with 12 commands then and 15 now, mid(12) leaves the
    // last 3.
    after.removeAll(QStringLiteral("20/0"));
    EXPECT_FALSE(after.contains(QStringLiteral("6/1"))) << after.join(u' ').toStdString();
    EXPECT_FALSE(after.contains(QStringLiteral("2/3"))) << after.join(u' ').toStdString();
}

} // namespace
