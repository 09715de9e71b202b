// The standalone server program: it prints where it listens, plays the class given by its options and
// quits with --once when its client has gone.
#include "support/Hex.h"
#include "support/classroom/ClassroomFrameReader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>

using namespace vexa::test;

namespace {

// Runs the built server as a separate process and talks to it from outside: frames over a local
// TCP socket, text through its standard output and error. The fixture holds the one QProcess. A
// test that connects first reads the listening line, which gives the port and shows that the
// server is ready, then writes frames made by hand and cuts the answers with a
// ClassroomFrameReader. The test of bad options never connects and looks at the exit code and the
// error text instead.
const QString PROGRAM = QStringLiteral(VEXA_BUILD_DIR "/tools/classroom-server/vexa-classroom-server");

class ClassroomServerProgram : public testing::Test {
protected:
    void SetUp() override {
        // The program is a separate build target, so a missing one skips the test rather than
        // failing it.
        if (!QFile::exists(PROGRAM)) GTEST_SKIP() << "the server program is not built";
    }
    // Runs after a skip or a failed assertion too, so it first asks whether a process is there.
    // The lesson test starts the server without --once and relies on this to end it.
    void TearDown() override {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // Waits up to ten seconds for each new piece of output. If nothing comes or the process ends
    // first, the result is an empty text, which callers treat as failure: the pattern does not
    // match and the line loop stops.
    QString readLine() {
        while (!process.canReadLine())
            if (!process.waitForReadyRead(10000)) return {};
        return QString::fromUtf8(process.readLine()).trimmed();
    }
    QProcess process;
};

TEST_F(ClassroomServerProgram, PlaysTheClassOfItsOptionsAndLogsFramesWithoutTheToken) {
    process.start(PROGRAM, {QStringLiteral("--status"), QStringLiteral("2"), QStringLiteral("--student-room"),
                            QStringLiteral("3"), QStringLiteral("--once")});
    ASSERT_TRUE(process.waitForStarted(10000));
    // The port is not known beforehand, so it is captured from this line.
    const auto listening =
        QRegularExpression(QStringLiteral("^listening 127\\.0\\.0\\.1:(\\d+)$")).match(readLine());
    ASSERT_TRUE(listening.hasMatch());

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, listening.captured(1).toUShort());
    ASSERT_TRUE(client.waitForConnected(10000));
    // The length 0x5f is 95: 17 bytes of header and 78 of body, with a token of seven bytes. Both
    // numbers come back in the log line checked below.
    client.write(
        fromHex("0000005f 00 01 0001 0001 00000bb9 00000000 0000018bcfe56800 00  00000bb9 01"
                " 0003 6e6577 0003 6e6577 00000016 00000000 00 0007 7365637265742e 0002 6d31 0000 0006"
                " 001e 00000000 00000000 0000 0001 30 0000 0000 00 00 00000009 00000008 00000007 00000000"));
    ClassroomFrameReader reader;
    QList<ReceivedFrame> answers;
    // TCP may deliver the answer in pieces; the reader keeps an unfinished frame between rounds.
    while (answers.isEmpty() && client.waitForReadyRead(10000))
        answers << reader.feed(client.readAll());
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].appModule, 1);
    EXPECT_EQ(toHex(answers[0].body.left(8)), toHex(fromHex("00000003 00000bb9")))
        << "the newcomer sits in room 3";
    // The last 11 bytes are mode, authority, class status, setting and phase (1 + 4 + 1 + 4 + 1).
    // The 02 comes from --status.
    EXPECT_EQ(toHex(answers[0].body.right(11)), toHex(fromHex("00 00000000 02 00000000 66")))
        << "class status 2";

    const QString line = readLine();
    EXPECT_TRUE(line.startsWith(QStringLiteral("recv #1 1/1 protocol 1 magic 0 len 95 user 3001 room 0")))
        << line.toStdString();
    // The log gives the length of the token in place of its text.
    EXPECT_TRUE(line.contains(QStringLiteral("token=<7 bytes>"))) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("secret"))) << "the login token never reaches the output";

    // With --once this is what ends the server, so the wait below must come after it.
    client.disconnectFromHost();
    ASSERT_TRUE(process.waitForFinished(10000)) << "--once quits when the client has gone";
    EXPECT_EQ(process.exitCode(), 0);
}

TEST_F(ClassroomServerProgram, RefusesABadScriptBeforeListening) {
    // The one process object is used three times; each run has to finish before the next start.
    process.start(PROGRAM,
                  {QStringLiteral("--script"), QStringLiteral(VEXA_TEST_FIXTURES "/none/missing.json")});
    // The program must end by itself. A server that went on to listen would run into this timeout.
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardError().contains("cannot read"));

    process.start(PROGRAM, {QStringLiteral("--status"), QStringLiteral("two")});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardError().contains("--status takes a number"));

    process.start(PROGRAM, {QStringLiteral("--lesson"), QStringLiteral("fr")});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardError().contains("--lesson takes cn or en"));
}

// With --lesson the class is a living one: after the join the lesson begins (its beats are printed),
// and a chat message comes back to the client that sent it.
TEST_F(ClassroomServerProgram, GivesItsLessonFromTheJoinOnAndPassesChatOn) {
    process.start(PROGRAM, {QStringLiteral("--lesson"), QStringLiteral("en")});
    ASSERT_TRUE(process.waitForStarted(10000));
    const auto listening =
        QRegularExpression(QStringLiteral("^listening 127\\.0\\.0\\.1:(\\d+)$")).match(readLine());
    ASSERT_TRUE(listening.hasMatch());
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, listening.captured(1).toUShort());
    ASSERT_TRUE(client.waitForConnected(10000));
    // Join room 1, then a chat message "hi".
    client.write(
        fromHex("0000001d 08 01 0006 0001 00000bb9 00000001 0000018bcfe56800 01 00000bb9 00000001 00000001"
                " 00000034 08 01 0005 0001 00000bb9 00000001 0000018bcfe56800 02 00000bb9 00000000"
                " 0002 6d65 0002 6869 00000000 000d 31373030303030303030303030"));
    // Has to come before reading the log: no event loop runs here, and waiting on the process
    // would not send what the socket still holds.
    ASSERT_TRUE(client.waitForBytesWritten(10000));
    QStringList lines;
    // The condition does the work: it adds one line at a time until the wanted one is there or an
    // empty one reports a timeout. The lines are kept so that a failure can print them.
    while (!lines.contains(QStringLiteral("lesson open")) && !(lines << readLine()).last().isEmpty()) {
    }
    EXPECT_TRUE(lines.contains(QStringLiteral("lesson open"))) << lines.join('\n').toStdString();
    ClassroomFrameReader reader;
    QList<ReceivedFrame> frames;
    // Searches all frames received so far, as other frames may come before or between the two that
    // are wanted.
    const auto has = [&](int module, int command) {
        for (const auto& f : frames)
            if (f.appModule == module && f.commandType == command) return true;
        return false;
    };
    // Leaves open which comes first, the chat or the document, and gives up when ten seconds pass
    // without data.
    while (!(has(5, 1) && has(4, 3)) && client.waitForReadyRead(10000))
        frames << reader.feed(client.readAll());
    EXPECT_TRUE(has(4, 3)) << "the document opened";
    EXPECT_TRUE(has(5, 1)) << "the chat came back";
}

} // namespace
