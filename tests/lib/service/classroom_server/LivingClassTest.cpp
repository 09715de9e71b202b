// The living class of the demo: what it passes on, the drawing history it keeps, and one round of
// its lesson as a client receives it, against bytes written by hand from the field tables.
#include "support/Hex.h"
#include "support/Spin.h"
#include "support/classroom/ClassroomBodyReader.h"
#include "support/classroom/ClassroomFrameReader.h"
#include "support/classroom/ClassroomLesson.h"
#include "support/classroom/ClassroomLiveTools.h"
#include "support/classroom/ClassroomSession.h"
#include "support/classroom/ScriptedClassroomServer.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTcpSocket>
#include <ostream>

using namespace vexa::test;

namespace {

const char* const TIME = "0000018bcfe56800"; // 1,700,000,000,000 ms

ReceivedFrame received(const QByteArray& whole, int connection = 1) {
    ReceivedFrame f = ClassroomFrameReader::parse(whole);
    f.connection = connection;
    return f;
}
QByteArray hex(const QString& digits) {
    return fromHex(QString(digits).replace(QStringLiteral("TIME"), QLatin1String(TIME)).toLatin1());
}

struct PassedOn {
    const char* name;
    const char* request;  // what user 3001 in room 1 sends
    const char* expected; // what every connection gets back in a living class
    friend void PrintTo(const PassedOn& c, std::ostream* os) { *os << c.name; }
};

class LivingClassPassesOn : public testing::TestWithParam<PassedOn> {};

TEST_P(LivingClassPassesOn, ToEveryConnectionInARoomFrameAndNothingInAPlainClass) {
    const PassedOn& c = GetParam();
    ClassroomScenario scenario = ClassroomScenario::standardClass();
    ClassroomSession plain(scenario);
    plain.clock = [] { return 1'700'000'000'000ull; };
    EXPECT_TRUE(plain.answer(received(hex(QString::fromLatin1(c.request)))).isEmpty()) << c.name;

    scenario.live = true;
    ClassroomSession living(scenario);
    living.clock = [] { return 1'700'000'000'000ull; };
    const auto out = living.answer(received(hex(QString::fromLatin1(c.request))));
    ASSERT_EQ(out.size(), 1) << c.name;
    EXPECT_EQ(out[0].connection, 0) << "to everybody, the sender too";
    EXPECT_EQ(toHex(out[0].bytes), toHex(hex(QString::fromLatin1(c.expected)))) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, LivingClassPassesOn,
    testing::Values(
        // Chat: user, target 0, nick "me", content "hi", type 0, the time as its 13 digits.
        PassedOn{"chat",
                 "00000034 08 01 0005 0001 00000bb9 00000001 TIME 02"
                 " 00000bb9 00000000 0002 6d65 0002 6869 00000000 000d 31373030303030303030303030",
                 "00000034 08 01 0005 0001 00000bb9 00000001 TIME 02"
                 " 00000bb9 00000000 0002 6d65 0002 6869 00000000 000d 31373030303030303030303030"},
        // A message to the assistant keeps its target and type.
        PassedOn{"chat to the assistant",
                 "00000034 08 01 0005 0001 00000bb9 00000001 TIME 02"
                 " 00000bb9 ffffd8a6 0002 6d65 0002 6869 00000005 000d 31373030303030303030303030",
                 "00000034 08 01 0005 0001 00000bb9 00000001 TIME 02"
                 " 00000bb9 ffffd8a6 0002 6d65 0002 6869 00000005 000d 31373030303030303030303030"},
        // Hands-up: room 1, user 3001, raised.
        PassedOn{"hand raised", "0000001a 08 01 0006 000f 00000bb9 00000001 TIME 02 00000001 00000bb9 01",
                 "0000001a 08 01 0006 000f 00000bb9 00000001 TIME 02 00000001 00000bb9 01"},
        PassedOn{"hand lowered", "0000001a 08 01 0006 000f 00000bb9 00000001 TIME 02 00000001 00000bb9 00",
                 "0000001a 08 01 0006 000f 00000bb9 00000001 TIME 02 00000001 00000bb9 00"}));

TEST(LivingClass, DrawingElementsAreWrittenFieldByField) {
    // A line by user 5, element 7, red, line style 1, thickness 2, alpha 100, from (10, 20) to (30, 40).
    ClassroomLiveTools::Element line;
    line.creatorId = 5;
    line.id = 7;
    line.tool = 1;
    line.color = 0xFF0000;
    line.thickness = 2;
    line.start = {10, 20};
    line.end = {30, 40};
    EXPECT_EQ(toHex(ClassroomLiveTools::element(line)),
              toHex(fromHex("00000005 00000007 00000000 00000000 00ff0000 01 02 00000064 00000000 01 00"
                            " 00000000 00000000 00000000 00000000 00000001"
                            " 41200000 41a00000 41f00000 42200000")));
    // A text element carries its text; a free line its points.
    ClassroomLiveTools::Element label;
    label.tool = 11;
    label.text = QStringLiteral("ab");
    EXPECT_EQ(ClassroomLiveTools::element(label).size(), 56);
    ClassroomLiveTools::Element track;
    track.tool = 3;
    track.track = {{1, 2}, {3, 4}};
    EXPECT_EQ(toHex(ClassroomLiveTools::element(track).right(20)),
              toHex(fromHex("00000002 3f800000 40000000 40400000 40800000")));
}

TEST(LivingClass, APagesDrawingHistoryIsAnsweredFromWhatWasDrawnOnItUntilItIsCleared) {
    ClassroomScenario scenario = ClassroomScenario::standardClass();
    scenario.live = true;
    ClassroomSession session(scenario);
    session.clock = [] { return 1'700'000'000'000ull; };
    ClassroomLiveTools::Element box;
    box.tool = 2;
    box.id = 1;
    const QByteArray drawing = ClassroomLiveTools::drawing(501, 1, {box});
    session.storeDrawing(501, 1, 1001, 1, drawing);

    // The history request of user 3001 for file 501, page 1, step 0.
    const QByteArray ask = hex("00000019 08 01 0003 0003 00000bb9 00000001 TIME 00 000001f5 0001 0000");
    auto out = session.answer(received(ask, 4));
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].connection, 4) << "only to the one who asked";
    // A response: time, code 0, empty text, the user; the file, page, one command headed by the
    // teacher's command header (forward 3), then the stored drawing.
    const QByteArray payload =
        hex("TIME 00000000 0000 00000bb9 000001f5 0001 00000001 000003e9 00000001 TIME 03") + drawing;
    EXPECT_EQ(
        toHex(out[0].bytes),
        toHex(fromHex(QByteArray::number(payload.size(), 16).rightJustified(8, '0') + "08 02 0003 0003") +
              payload));

    // Another page has no drawings, and a cleared page has none any more.
    const auto count = [&](const QByteArray& request) {
        const auto answer = session.answer(received(request));
        return answer.size() == 1 ? toHex(answer[0].bytes.right(4)) : QString();
    };
    EXPECT_EQ(count(hex("00000019 08 01 0003 0003 00000bb9 00000001 TIME 00 000001f5 0000 0000")),
              toHex(fromHex("00000000")));
    session.clearDrawings(501, 1);
    EXPECT_EQ(count(ask), toHex(fromHex("00000000")));
}

// A client on a raw socket that cuts what it receives with the server's reader.
struct RawClient {
    explicit RawClient(quint16 port) {
        socket.connectToHost(QHostAddress::LocalHost, port);
        QObject::connect(&socket, &QTcpSocket::readyRead,
                         [this] { frames << reader.feed(socket.readAll()); });
    }
    QTcpSocket socket;
    ClassroomFrameReader reader;
    QList<ReceivedFrame> frames;
};

TEST(LivingClass, ARoundOfTheLessonOpensTurnsAndDrawsOnTheDocumentChatsVotesAndCountsDown) {
    ScriptedClassroomServer server;
    server.serveClass();
    ClassroomLesson lesson(server, QStringLiteral("cn"));
    server.session()->clock = [] { return 1'700'000'000'000ull; };
    RawClient client(server.port());
    ASSERT_TRUE(spinUntil([&] { return server.clientConnected(); }));

    // The room lists the document for a newcomer: two page pictures in the folder "demo/".
    const ClassroomRoom* main = server.session()->scenario().room(1);
    ASSERT_TRUE(main);
    ASSERT_EQ(main->files.size(), 2);
    EXPECT_EQ(main->files.first().pagePicUrls, QStringList({"page1.png", "page2.png"}));

    for (const auto& beat : lesson.beats()) {
        beat.act();
        if (beat.what == QLatin1String("arrival")) EXPECT_TRUE(server.session()->scenario().user(2010));
        if (beat.what == QLatin1String("vote")) {
            // The participant answers B.
            client.socket.write(hex("00000012 08 01 0007 0005 00000bb9 00000001 TIME 02 02"));
            ASSERT_TRUE(spinUntil([&] { return !server.framesOf(7, 5).isEmpty(); }));
        }
    }
    EXPECT_FALSE(server.session()->scenario().user(2010)) << "the visitor has left";
    ASSERT_TRUE(spinUntil([&] { return client.frames.size() >= 21; }));
    QStringList commands;
    for (const ReceivedFrame& f : std::as_const(client.frames)) {
        EXPECT_TRUE(f.header.ok);
        commands << QStringLiteral("%1/%2").arg(f.appModule).arg(f.commandType);
    }
    EXPECT_EQ(commands,
              QStringList({"3/4", "3/4", "7/9", "4/3", "5/1", "3/1", "3/1", "5/1", "6/4", "5/1", "7/4",
                           "5/1", "7/3", "4/3", "3/1", "5/1", "7/6", "5/1", "6/2", "7/3", "5/1"}));

    const auto body = [&](int index) { return toHex(client.frames.at(index).body); };
    // Open at page 0, then the turn to page 1: file 501, status, 2 pages, no steps, page, step 0.
    EXPECT_EQ(body(3), toHex(fromHex("000001f5 01 0002 0000 0000 0000 00000000 000003e9 0000")));
    EXPECT_EQ(body(13), toHex(fromHex("000001f5 04 0002 0000 0001 0000 00000000 000003e9 0000")));
    // The vote: single choice, three options, 15 s, the question.
    const QByteArray question = QStringLiteral("哪一个是香蕉？").toUtf8();
    EXPECT_EQ(body(10),
              toHex(fromHex("01 03 0000000f") +
                    fromHex(QByteArray::number(question.size(), 16).rightJustified(4, '0')) + question));
    // The countdown starts at 30 of 30 seconds and is closed at the end.
    EXPECT_EQ(body(12), toHex(fromHex("0000001e 0000001e 00 01")));
    EXPECT_EQ(body(19), toHex(fromHex("00000000 0000001e 00 03")));
    // The results: three options, the three students, the visitor and the participant's B.
    EXPECT_TRUE(body(16).startsWith(toHex(fromHex("03 00000005"))));
    EXPECT_TRUE(body(16).endsWith(toHex(fromHex("00000bb9 0000 02"))));
    // The teacher's chat carries its smiley's code.
    EXPECT_TRUE(QString::fromUtf8(client.frames.at(4).body).contains(QStringLiteral("发送表情：微笑")));
    // The teacher's drawings are kept for the page's history.
    const auto history = server.session()->answer(
        received(hex("00000019 08 01 0003 0003 00000bb9 00000001 TIME 00 000001f5 0000 0000")));
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(toHex(history[0].bytes.mid(10 + 18, 10)), toHex(fromHex("000001f5 0000 00000002")));
}

} // namespace

namespace {

// In English every chat of the round has its own text, the names are English and the vote asks its
// question in English.
TEST(LivingClass, TheEnglishLessonSpeaksEnglishInEveryChatAndTheVote) {
    ScriptedClassroomServer server;
    ClassroomLesson lesson(server, QStringLiteral("en"));
    RawClient client(server.port());
    ASSERT_TRUE(spinUntil([&] { return server.clientConnected(); }));
    EXPECT_EQ(server.session()->scenario().user(1001)->nickName, "Ms Wang");
    lesson.playRound();
    ASSERT_TRUE(spinUntil([&] { return client.frames.size() >= 21; }));

    QStringList chats;
    QString question;
    for (const ReceivedFrame& f : std::as_const(client.frames)) {
        ClassroomBodyReader r(f.body);
        if (f.appModule == 5) {
            r.i32(), r.i32(), r.utf();
            chats << r.utf();
        } else if (f.appModule == 7 && f.commandType == 4) {
            r.i8(), r.i8(), r.i32();
            question = r.utf();
        }
    }
    EXPECT_EQ(question, "Which one is the banana?");
    ASSERT_EQ(chats.size(), 7);
    EXPECT_TRUE(chats.at(2).contains("Hello, teacher!")) << qPrintable(chats.at(2));
    EXPECT_TRUE(chats.at(3).contains("Please vote now!")) << qPrintable(chats.at(3));
    EXPECT_TRUE(chats.last().contains("Once more")) << qPrintable(chats.last());
    EXPECT_EQ(QSet<QString>(chats.begin(), chats.end()).size(), chats.size()) << "each chat says its own";
}

} // namespace

namespace {

// The lesson belongs to the main room: a participant who sits in a group room hears none of it.
TEST(LivingClass, AParticipantInAGroupRoomGetsNoneOfTheMainRoomsLesson) {
    ScriptedClassroomServer server;
    server.serveClass(ClassroomScenario::standardClass(2, 2, 3, 2));
    ClassroomLesson lesson(server, QStringLiteral("cn"));
    RawClient inGroup(server.port());
    ASSERT_TRUE(spinUntil([&] { return server.connectionCount() == 1; }));
    // The meeting login of user 3001, a member: he is placed in group room 2.
    inGroup.socket.write(
        fromHex("0000005a 00 01 0001 0001 00000bb9 00000000 0000018bcfe56800 00  00000bb9 01"
                " 0003 6e6577 0003 6e6577 00000016 00000000 00 0002 746b 0002 6d31 0000 0006 001e"
                " 00000000 00000000 0000 0001 30 0000 0000 00 00 00000009 00000008 00000007 00000000"));
    ASSERT_TRUE(spinUntil([&] { return inGroup.frames.size() == 1; })) << "the login answer";
    RawClient inMain(server.port());
    ASSERT_TRUE(spinUntil([&] { return server.connectionCount() == 2; }));

    lesson.playRound();
    ASSERT_TRUE(spinUntil([&] { return inMain.frames.size() >= 21; }));
    drainEvents();
    EXPECT_EQ(inGroup.frames.size(), 1) << "nothing of the lesson";
}

} // namespace
