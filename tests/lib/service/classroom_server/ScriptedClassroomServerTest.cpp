// The server over a real loopback connection: recording, the class's answers in order, script steps.
#include "support/classroom/ScriptedClassroomServer.h"
#include "support/Hex.h"
#include "support/Spin.h"
#include "support/classroom/ClassroomFrameReader.h"
#include "support/classroom/ClassroomScript.h"

#include <gtest/gtest.h>

#include <QTcpSocket>

using namespace vexa::test;

namespace {

// The first four bytes give the length of what follows the ten-byte start of a frame, not of the
// whole frame: here 0x1d = 29, made of 17 bytes for user, room, time and one more byte, and a body
// of 12. 0006 0001 is module 6, command 1, and 0bb9 is user 3001.
const char* const JOIN_ROOM_1 =
    "0000001d 08 01 0006 0001 00000bb9 00000001 0000018bcfe56800 01 00000bb9 00000001 00000001";
const char* const ROOM_LIST =
    "00000019 08 01 0002 0004 00000bb9 00000001 0000018bcfe56800 00 00000000 00000000";

// The one frame here whose fifth byte is 00 instead of 08. The server's reader has to take both,
// and the first test reads that byte back as magic.
QByteArray login() {
    return fromHex("0000005a 00 01 0001 0001 00000bb9 00000000 0000018bcfe56800 00  00000bb9 01"
                   " 0003 6e6577 0003 6e6577 00000016 00000000 00 0002 746b 0002 6d31 0000 0006 001e"
                   " 00000000 00000000 0000 0001 30 0000 0000 00 00 00000009 00000008 00000007 00000000");
}

// A client on a raw socket that cuts what it receives with the server's reader.
class RawClient {
public:
    explicit RawClient(quint16 port) {
        socket.connectToHost(QHostAddress::LocalHost, port);
        // TCP keeps no frame borders: one readyRead can bring part of a frame or several at once.
        // The chunks therefore go through the same reader in order of arrival, and received grows
        // by the frames it cuts from them.
        QObject::connect(&socket, &QTcpSocket::readyRead,
                         [this] { received << reader.feed(socket.readAll()); });
    }
    // connectToHost only starts the connection, so tests wait here before they write. A true
    // result speaks for the client's side alone; the server may not have taken the connection yet.
    bool waitConnected() {
        return spinUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; });
    }
    void write(const QByteArray& bytes) {
        socket.write(bytes);
        socket.flush();
    }
    // Names the frames in order of arrival as decimal module/command, so 0007 0016 reads as 7/22.
    // Comparing the list checks order and number together.
    QStringList commands() const {
        QStringList out;
        for (const auto& f : received)
            out << QStringLiteral("%1/%2").arg(f.appModule).arg(f.commandType);
        return out;
    }
    QTcpSocket socket;
    ClassroomFrameReader reader;
    QList<ReceivedFrame> received;
};

// Six frames go out and five come back: 7/14 is recorded but gets no answer, and the join 6/1 is
// answered by the notice 6/4. That is why the wait ends at five and the two command lists differ.
TEST(ScriptedClassroomServerLoopback, AnswersTheJoinRoadInOrderAndRecordsEveryFrameWithItsHeader) {
    ScriptedClassroomServer server;
    server.serveClass(ClassroomScenario::standardClass(1));
    ASSERT_TRUE(server.listening());
    RawClient client(server.port());
    ASSERT_TRUE(client.waitConnected());

    client.write(login());
    // The body ends in a text with its length in front: 000a, then ten bytes that must be recorded
    // as enhancedOptionMode.
    client.write(fromHex("00000039 08 01 0007 000e 00000bb9 00000001 0000018bcfe56800 00"
                         " 00 42a00000 00000046 01 00000000 00000000 ffffffec 00000006 0000 000a"
                         " 66756c6c4475706c6578"));
    client.write(fromHex(JOIN_ROOM_1));
    // Sent in the order in which the answers are expected; the server has to keep it.
    client.write(fromHex("00000015 08 01 0002 0003 00000bb9 00000001 0000018bcfe56800 00 00000001"));
    // The header names room 0x270f = 9999 instead of room 1, and the record is checked for that
    // number below.
    client.write(fromHex("00000019 08 01 0006 0005 00000bb9 0000270f 0000018bcfe56800 00 00000000 00000000"));
    client.write(fromHex(ROOM_LIST));
    ASSERT_TRUE(spinUntil([&] { return client.received.size() == 5; }));

    EXPECT_EQ(server.commands(), QStringList({"1/1", "7/14", "6/1", "2/3", "6/5", "2/4"}));
    EXPECT_EQ(client.commands(), QStringList({"1/1", "6/4", "2/3", "6/5", "2/4"}));
    EXPECT_EQ(server.frames()[0].whole, login());
    EXPECT_EQ(server.frames()[0].connection, 1);
    EXPECT_EQ(server.frames()[0].magic, 0);
    EXPECT_EQ(server.frames()[0].fields.value("token"), "tk");
    // value(0) yields a default frame when nothing was recorded, so a missing frame fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(server.framesOf(6, 5).value(0).header.roomId, 9999);
    EXPECT_EQ(server.framesOf(7, 14).value(0).fields.value("enhancedOptionMode"), "fullDuplex");
    for (const auto& f : server.frames())
        EXPECT_TRUE(f.bodyComplete) << f.appModule << "/" << f.commandType;
    EXPECT_EQ(client.received[0].protocolType, 2) << "answers are responses";
    EXPECT_EQ(client.received[1].protocolType, 1) << "the join notice is a command";
}

TEST(ScriptedClassroomServerLoopback, ScriptStepsFollowTheirTriggerAfterTheAnswer) {
    ScriptedClassroomServer server;
    server.serveClass(ClassroomScenario::standardClass(1));
    const QByteArray phase = fromHex("00000012 08 01 0007 0016 000003e9 00000001 0000018bcfe56800 02 68");
    server.addStep(ClassroomScriptStep::send(2, 4, phase));
    // A frame without payload: length 0, type 3, module 0x14 = 20, command 0. With occurrence 2
    // the first join passes without setting it off, and toAll = false limits it to the client that
    // joined.
    ClassroomScriptStep second = ClassroomScriptStep::send(6, 1, fromHex("00000000 08 03 0014 0000"));
    second.occurrence = 2;
    second.toAll = false;
    server.addStep(second);
    RawClient client(server.port());
    ASSERT_TRUE(client.waitConnected());

    // Three frames in one write may reach the server as one chunk, so it has to cut them apart.
    // They bring 1/1, 6/4 and 2/4, and the step's frame comes fourth, behind the answer that
    // triggers it.
    client.write(login() + fromHex(JOIN_ROOM_1) + fromHex(ROOM_LIST));
    ASSERT_TRUE(spinUntil([&] { return client.received.size() == 4; }));
    EXPECT_EQ(client.commands(), QStringList({"1/1", "6/4", "2/4", "7/22"}));
    EXPECT_EQ(client.received[3].whole, phase);

    client.write(fromHex(JOIN_ROOM_1) + fromHex(ROOM_LIST));
    ASSERT_TRUE(spinUntil([&] { return client.received.size() == 7; }));
    EXPECT_EQ(client.commands().mid(4), QStringList({"6/4", "20/0", "2/4"}))
        << "the second join triggers its step; the room list step ran once";
}

TEST(ScriptedClassroomServerLoopback, ACloseStepEndsTheConnectionAndABrokenHeaderIsDropped) {
    ScriptedClassroomServer server;
    server.serveClass();
    server.addStep(ClassroomScriptStep::closeAfter(1, 1));
    RawClient client(server.port());
    ASSERT_TRUE(client.waitConnected());
    int closed = 0;
    // The signal carries the connection's number, which counts from 1, so the two closes can be
    // told apart.
    QObject::connect(&server, &ScriptedClassroomServer::clientClosed, [&](int c) { closed = c; });
    client.write(login());
    ASSERT_TRUE(spinUntil([&] { return closed == 1; }));
    EXPECT_EQ(client.commands(), QStringList({"1/1"})) << "the answer went out before the close";

    RawClient second(server.port());
    ASSERT_TRUE(second.waitConnected());
    // No more than the ten header bytes are sent, with a declared length of 0xffffffff. The server
    // must end the connection on the header alone; waiting for the payload would run this test
    // into its timeout.
    second.write(fromHex("ffffffff 08 01 0006 0001"));
    ASSERT_TRUE(spinUntil([&] { return closed == 2; }));
    // Both connections are closed by now and the count is still 2, so it tells how many were
    // taken, not how many are open. The one recorded frame is the first client's login.
    EXPECT_EQ(server.connectionCount(), 2);
    EXPECT_EQ(server.frames().size(), 1);
}

TEST(ScriptedClassroomServerLoopback, AJoinNoticeReachesEveryConnection) {
    ScriptedClassroomServer server;
    server.serveClass();
    RawClient first(server.port()), second(server.port());
    ASSERT_TRUE(first.waitConnected() && second.waitConnected());
    // The notice goes to the connections the server knows at that moment. Without this wait the
    // second client could be connected on its own side but not yet on the server's, and would miss
    // it.
    ASSERT_TRUE(spinUntil([&] { return server.connectionCount() == 2; }));
    first.write(login() + fromHex(JOIN_ROOM_1));
    ASSERT_TRUE(spinUntil([&] { return first.received.size() == 2 && second.received.size() == 1; }));
    EXPECT_EQ(first.commands(), QStringList({"1/1", "6/4"}));
    // This client never logged in and still gets the notice.
    EXPECT_EQ(second.commands(), QStringList({"6/4"}));
}

TEST(ScriptedClassroomServerScript, BuildsFramesFromTheJsonDescriptionAndTheClassRecords) {
    QString error;
    // One group besides the main room makes two rooms. The listed user takes the place of the
    // generated ones, so there is one user in spite of the "students" count.
    const ClassroomScript script = ClassroomScript::fromJson(R"({
        "class": {"classStatus": 2, "groups": 1, "students": 1, "mode": 1,
                  "users": [{"userId": 1001, "role": 0, "userName": "t", "mainTeacher": 1, "auth": 3,
                             "isSpeakOn": true, "joinTime": 1700000000000}]},
        "steps": [{"after": "2/4", "nth": 2, "delayMs": 0, "to": "sender",
                   "send": [{"module": 6, "command": 9, "userId": 1001, "sendTime": 1700000000000,
                             "body": [["user", 1001, {"isSpeakOn": false}]]},
                            {"module": 7, "command": 22, "protocol": 2, "code": -3, "text": "x",
                             "sendTime": 0, "body": [["i8", 200], ["i16", 40000], ["bool", true], ["utf", "é"],
                                                     ["decimal", 1441708200000], ["hex", "ab cd"]]}]},
                  {"delayMs": 50, "close": true}]})",
                                                             &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(script.scenario.classStatus, 2);
    EXPECT_EQ(script.scenario.mode, 1);
    EXPECT_EQ(script.scenario.rooms.size(), 2);
    ASSERT_EQ(script.scenario.users.size(), 1);
    ASSERT_EQ(script.steps.size(), 2);
    const auto& s = script.steps[0];
    EXPECT_EQ(s.afterModule, 2);
    EXPECT_EQ(s.afterCommand, 4);
    EXPECT_EQ(s.occurrence, 2);
    EXPECT_FALSE(s.toAll);
    // frames() joins all frames of the step. The second has protocol 2, so its header is that of a
    // response: time, code -3 as fffffffd, the text, then a user of 0. In its body 200 becomes c8,
    // 40000 becomes 9c40, the decimal is written as 13 digits of text, and "hex" goes in raw,
    // without a length.
    EXPECT_EQ(toHex(s.frames(script.scenario)),
              toHex(fromHex("00000041 08 01 0006 0009 000003e9 00000001 0000018bcfe56800 00"
                            "  00000001 00000000 000003e9 00 0001 74 0000 00000001 00000000 01 000000"
                            " 00000003 00000000 00 00 0000018bcfe56800") +
                    fromHex("0000002c 08 02 0007 0016 0000000000000000 fffffffd 0001 78 00000000"
                            "  c8 9c40 01 0002 c3a9 000d 31343431373038323030303030 abcd")));
    EXPECT_TRUE(script.steps[1].close);
    // A step without "after" has module 0, meaning that no frame is named as its trigger.
    EXPECT_EQ(script.steps[1].afterModule, 0);
    EXPECT_EQ(script.steps[1].delayMs, 50);
}

TEST(ScriptedClassroomServerScript, ReportsMistakesWhenLoaded) {
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"steps": [{"after": "two", "close": true}]})", "\"after\" must be module/command"},
        {R"({"steps": [{"send": {"hex": "abc"}}]})", "not an even run of hex digits: \"abc\""},
        {R"({"steps": [{"send": {"module": 6, "command": 9, "body": [["user", 42]]}}]})",
         "no user 42 in the class"},
        {R"({"steps": [{"send": {"module": 6, "command": 9, "body": [["i64", 1]]}}]})",
         "unknown body encoding \"i64\""},
        {R"({"steps": [{"send": {"module": 6}}]})", "a frame needs \"hex\" or \"module\" and \"command\""},
        {R"({"steps": [{"after": "1/1"}]})", "a step needs \"send\" or \"close\""},
        {R"({"class": {"classStatsu": 2}})", "unknown key \"classStatsu\" in the class"},
        {R"({"class": {"users": [{"userId": 1, "name": "x"}]}})", "unknown key \"name\" in a user"},
        {R"({"clas": {}})", "unknown key \"clas\" in the script"},
        {R"([1])", "the script is not a JSON object: no error occurred"},
    };
    // The texts are compared whole, so changing a message means changing it here. A misspelt key
    // is reported, not ignored. The last case is valid JSON of the wrong kind, which is why the
    // parser's own text in it says that no error occurred.
    for (const auto& c : cases) {
        QString error;
        ClassroomScript::fromJson(c.json, &error);
        EXPECT_EQ(error, QString::fromUtf8(c.error)) << c.json;
    }
}

} // namespace
