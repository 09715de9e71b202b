/*
 * Runs the whole client against a scripted classroom server on loopback and looks at the room as a
 * participant would, through grabbed images, item rectangles found by object name and simulated
 * taps. Each test first joins a class, then lets the server send a notice, waits until the scene
 * has taken it up and checks what is drawn. Where the client answers, the frames that reached the
 * server are read back. The client's timers run on a clock that the tests move, while network
 * traffic and scene animations need real waiting, so advancing the clock and spinning the event
 * loop alternate.
 */
#include "app/view/CountingView.h"
#include "app/view/MainRoomView.h"
#include "app/view/MarqueeView.h"
#include "app/view/TheVote.h"
#include "app/view/TopView.h"
#include "app/view/WaitingView.h"
#include "lib/constants/AlertConstants.h"
#include "lib/events/AlertEvent.h"
#include "platform/Invocation.h"
#include "platform/ManualTimerService.h"
#include "platform/media/IMediaDevices.h"
#include "platform/media/IMediaFactory.h"
#include "platform/media/MediaNotices.h"
#include "support/ClientHarness.h"
#include "support/FakedOutside.h"
#include "support/LogCapture.h"
#include "support/LoginFakes.h"
#include "support/NoOutsideNetwork.h"
#include "support/Pixels.h"
#include "support/Spin.h"
#include "support/classroom/ClassroomBodies.h"
#include "support/classroom/ClassroomFrameWriter.h"
#include "support/classroom/ClassroomScenario.h"
#include "support/classroom/ScriptedClassroomServer.h"
#include "support/media/FakeMediaConnection.h"
#include "support/media/FakeMediaDevices.h"

#include <QElapsedTimer>
#include <QImage>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

using namespace vexa;

namespace {

// First number of a frame in both directions: notices are sent with it, and the frames received
// from the client are looked up by it.
constexpr int USER = 6, SYSTEM = 7;
const QString token = QStringLiteral("c2VjcmV0LXRva2VuLTEyMzQ1Njc4OTA=");

// Depth-first search in child order that returns the first match, or null. A hidden child is
// skipped with its whole subtree, so finding an item also means that it is visible. The starting
// item itself is not tested.
QQuickItem* findItem(QQuickItem* under, const QString& name) {
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == name) return child;
        if (QQuickItem* deeper = findItem(child, name)) return deeper;
    }
    return nullptr;
}

// The room's top bar, vote pop-up, countdown and ticker as a participant sees them, with the
// classroom server scripted on loopback and the client's clock moved by hand.
class ClassroomPartsLook : public testing::Test, protected test::FakedOutside {
protected:
    ClassroomPartsLook()
        : FakedOutside("http://127.0.0.1:18080") {}
    void SetUp() override {
        // Puts the manual clock in place of the timer service while the client starts, so the
        // client's timers move only when a test calls advance.
        client = startClient([this](fw::Injector& in) { in.mapValue<platform::ITimerService>(clock); });
    }
    void TearDown() override {
        // The client goes first, while the faked surroundings and the server it talks to still
        // exist.
        client.reset();
        test::keepOutsideAddressesOnLoopback();
    }

    // Logs the own participant into a class in group discussion with two group rooms.
    void joinClass() {
        ASSERT_TRUE(server.listening());
        auto scenario = test::ClassroomScenario::standardClass(1, 2);
        scenario.sessionMode = 103;
        scenario.setting |= 4; // students may change rooms
        // The id and name must agree with user_id and user_name in the address below, because that
        // is how the client logs in as this participant. The rights add up to 6.
        scenario.users << test::ClassroomUser::member(3001, QStringLiteral("student"), QStringLiteral("学生"),
                                                      4 | 2); // chat and speak
        server.serveClass(scenario);
        // arg fills the lowest marker that is left, so the token has to come before the port. The
        // port is known only at run time, as the server chooses it.
        const QString url =
            QStringLiteral("vexaapp://sessionId=305&sessionName=Demo&user_id=3001&user_name=student&role=1"
                           "&token=%1&seesionStartTime=1700000000000&seesionEndTime=1700003600000"
                           "&audioFMS_url=rtmp://127.0.0.1:1/live&videoFMS_url=rtmp://127.0.0.1:1/live"
                           "&remote_url=127.0.0.1&remote_port=%2&language_name=cn")
                .arg(token)
                .arg(server.port());
        client->context().injector().getInstance<platform::Invocation>()->invoke({url});
        // The room does not open before its media connections are up. The fakes report nothing by
        // themselves here, so the test waits for both and then declares each of them successful,
        // after which the waiting view disappears.
        ASSERT_TRUE(test::spinUntil([&] { return media->connections.size() >= 2; }));
        for (auto* c : media->connections)
            c->emitStatus(platform::media::ConnectionStatus::Succeeded);
        auto* waiting = client->findView<app::WaitingView>();
        ASSERT_NE(waiting, nullptr);
        ASSERT_TRUE(test::spinUntil([&] { return !waiting->isVisible(); }));
        room = client->findView<app::MainRoomView>();
        ASSERT_NE(room, nullptr);
    }
    // The tests vary only the command and the body: 3 carries a countdown, 4 opens a vote and 6
    // brings its results. The client's own answer to a vote comes back as command 5.
    QByteArray systemNotice(int command, const QByteArray& body) {
        return server.session()->notice(SYSTEM, command, 1001, 1, body, 2);
    }
    QImage grab(const QString& savedAs) {
        // Lets pending events run first, so that the image shows the state after the last change.
        test::drainEvents();
        QImage shot = client->grab();
        EXPECT_FALSE(test::pixels::save(shot, savedAs).isEmpty());
        return shot;
    }
    QRect rect(const QString& name) const { return client->itemRect(name); }
    void tap(const QString& name) {
        // An empty rectangle is how an item that is missing or hidden shows itself, so a tap never
        // goes to a meaningless point.
        const QRect r = rect(name);
        ASSERT_FALSE(r.isEmpty()) << name.toStdString() << " is on the screen";
        client->tapAt(r.center());
        test::drainEvents();
    }
    // Frames of the ticker, one display frame at a time.
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            clock->advance(1000 / app::MarqueeSp::FRAME_RATE + 1);
        test::drainEvents();
    }

    test::LogCapture log;
    test::ScriptedClassroomServer server;
    // Shared with the client's injector. It is declared before the client, as are the log and the
    // server, so all three outlive it.
    std::shared_ptr<platform::ManualTimerService> clock = std::make_shared<platform::ManualTimerService>();
    std::unique_ptr<test::ClientHarness> client;
    // Belongs to the client's scene; set by joinClass and valid until TearDown resets the client.
    app::MainRoomView* room = nullptr;
};

TEST_F(ClassroomPartsLook, AVoteFromTheServerIsAnsweredThroughTheSceneAndItsResultsShow) {
    joinClass();
    // The body holds the type, the number of options, the time in seconds and the question. Type 2
    // lets several options be chosen, which the answer below depends on. The markup in the
    // question is there to show that it is not interpreted.
    server.send(systemNotice(4, test::ClassroomFrameWriter()
                                    .i8(2)
                                    .i8(4)
                                    .i32(30)
                                    .utf(QStringLiteral("Which planets have <b>rings</b>?"))
                                    .bytes()));
    ASSERT_TRUE(test::spinUntil([&] { return !rect(QStringLiteral("voteBox")).isEmpty(); }));
    QImage shot = grab(QStringLiteral("vote-open.png"));
    const QRect box = rect(QStringLiteral("voteBox"));
    // Four pixels are cut from each side so that the frame of the box does not count.
    EXPECT_GT(test::pixels::shareOf(shot, box.adjusted(4, 4, -4, -4), Qt::white, 12), 0.6) << "drawn on top";
    for (const char* letter : {"A", "B", "C", "D"})
        EXPECT_TRUE(box.contains(rect(QStringLiteral("voteOption") + letter))) << letter;
    EXPECT_TRUE(rect(QStringLiteral("voteOptionE")).isEmpty()) << "four options offered, four shown";
    QQuickItem* question = findItem(client->window.contentItem(), QStringLiteral("voteContent"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->property("textFormat").toInt(), int(Qt::PlainText))
        << "the question shows as written";
    // One second on the client's clock turns the 30 s of the notice into 29.
    clock->advance(1000);
    test::drainEvents();
    auto* vote = dynamic_cast<app::TheVote*>(findItem(client->root->popUpLayer(), QStringLiteral("theVote")));
    ASSERT_NE(vote, nullptr);
    EXPECT_EQ(vote->timerText(), QStringLiteral("00:00:29"));

    tap(QStringLiteral("voteOptionA"));
    tap(QStringLiteral("voteOptionC"));
    shot = grab(QStringLiteral("vote-chosen.png"));
    const QColor accent(0x1C, 0xB0, 0xE7);
    EXPECT_GT(test::pixels::shareOf(shot, rect(QStringLiteral("voteOptionA")), accent, 30), 0.4);
    EXPECT_LT(test::pixels::shareOf(shot, rect(QStringLiteral("voteOptionB")), accent, 30), 0.3);
    EXPECT_GT(test::pixels::shareOf(shot, rect(QStringLiteral("voteOptionC")), accent, 30), 0.4);
    tap(QStringLiteral("voteFootGroup"));
    ASSERT_TRUE(test::spinUntil([&] { return !server.framesOf(SYSTEM, 5).isEmpty(); }));
    const auto answers = server.framesOf(SYSTEM, 5);
    ASSERT_EQ(answers.size(), 1);
    // The answer is one byte with a bit for each option: A is 1, B is 2 and C is 4, so A and C
    // give 5.
    EXPECT_EQ(answers[0].body, QByteArray(1, char(5))) << "A and C";
    auto* top = client->findView<app::TopView>();
    // A tap on a passive part of the room would hide the top bar, so a bar that still shows proves
    // that the pop-up kept the taps.
    EXPECT_TRUE(top->isShowing()) << "taps on the pop-up go no further";
    EXPECT_TRUE(rect(QStringLiteral("voteFootGroup")).isEmpty()) << "submitted once";

    // Three voters: the own answer A+C, one A, one B+C.
    test::ClassroomFrameWriter results;
    // Four options and three voters, then id, name and choice bits for each voter. A is in 5 and
    // 1, B only in 6, C in 5 and 6, and D in none.
    results.i8(4).i32(3);
    results.i32(3001).utf(QStringLiteral("student")).i8(5);
    results.i32(4001).utf(QStringLiteral("Ann")).i8(1);
    results.i32(4002).utf(QStringLiteral("Bob")).i8(6);
    server.send(systemNotice(6, results.bytes()));
    ASSERT_TRUE(test::spinUntil([&] { return vote->resultShown(); }));
    shot = grab(QStringLiteral("vote-results.png"));
    const QRect barA = rect(QStringLiteral("voteBarA"));
    const QRect barC = rect(QStringLiteral("voteBarC"));
    // A bar's height is its share of the voters out of 100 pixels: 2 / 3 gives 66.7 and 1 / 3
    // gives 33.3. Rectangles hold whole pixels, hence the tolerance of 1.
    EXPECT_NEAR(barA.height(), 66.7, 1) << "two of three voters";
    EXPECT_NEAR(barC.height(), 66.7, 1);
    EXPECT_NEAR(rect(QStringLiteral("voteBarB")).height(), 33.3, 1);
    EXPECT_GT(test::pixels::shareOf(shot, barA, QColor(0x83CE35), 20), 0.8);
    EXPECT_GT(test::pixels::shareOf(shot, barC, QColor(0xFABE08), 20), 0.8);
    EXPECT_TRUE(rect(QStringLiteral("voteBarD")).isEmpty() || rect(QStringLiteral("voteBarD")).height() == 0);

    ASSERT_FALSE(vote->results().isEmpty());
    // The first result is option A, chosen by 3001 and 4001. The first is in the class and appears
    // by the nick name given in joinClass; the second is not.
    EXPECT_EQ(vote->results().first().tip, QStringLiteral("学生\nAnn"))
        << "a registered voter by his nick name, an unknown one by the name that came";

    tap(QStringLiteral("voteFootGroup"));
    EXPECT_TRUE(rect(QStringLiteral("voteBox")).isEmpty()) << "the footer closes the results";
}

TEST_F(ClassroomPartsLook, ACountdownOfOverAnHourShowsItsHoursAndCountsDown) {
    joinClass();
    auto countdown = [&](int second) {
        // The first number is the time left and changes from notice to notice; the second stays
        // the same throughout a test.
        return systemNotice(3, test::ClassroomFrameWriter().i32(second).i32(3725).i8(1).i8(1).bytes());
    };
    server.send(countdown(3725));
    ASSERT_TRUE(test::spinUntil([&] { return room->countingItem() && room->countIngShown(); }));
    app::CountingView* view = room->countingItem();
    // 3725 = 1 * 3600 + 2 * 60 + 5. Minutes and seconds are padded to two digits, the hours are
    // not.
    ASSERT_TRUE(test::spinUntil([&] { return view->text() == QStringLiteral("1:02:05"); }));
    QImage shot = grab(QStringLiteral("countdown-hours.png"));
    const QRect display = rect(QStringLiteral("countDisplay"));
    ASSERT_FALSE(display.isEmpty());
    EXPECT_TRUE(rect(QStringLiteral("mainTopGroup")).contains(display));
    EXPECT_FALSE(rect(QStringLiteral("countHours")).isEmpty()) << "the hours are drawn";
    // The colour goes by the seconds part, which is 5 here, although more than an hour is left.
    // The bomb goes by the whole time, so it stays still.
    EXPECT_GT(test::pixels::shareOf(shot, rect(QStringLiteral("countSeconds")), QColor(0xe0, 0x20, 0x20), 40),
              0.05)
        << "05: red seconds";
    EXPECT_FALSE(view->bombPlaying()) << "over 10 s the bomb rests";

    // The server tells each new second; the client's clock moves a second between them.
    for (int left = 3724; left >= 3722; --left) {
        // The clock moves before the notice, so the client's own second and the server's value
        // arrive in the same order as in a live class. Waiting for lastValue keeps the next round
        // from overtaking this one.
        clock->advance(1000);
        server.send(countdown(left));
        ASSERT_TRUE(test::spinUntil([&] { return view->lastValue() == left; }));
    }
    EXPECT_EQ(view->text(), QStringLiteral("1:02:02"));
    grab(QStringLiteral("countdown-later.png"));

    // Zero takes the countdown off the bar.
    server.send(countdown(0));
    ASSERT_TRUE(test::spinUntil([&] { return !room->countIngShown(); }));
    EXPECT_TRUE(rect(QStringLiteral("countDisplay")).isEmpty());
}

TEST_F(ClassroomPartsLook, AJoiningParticipantScrollsThroughTheTickerWithHisNameAsText) {
    joinClass();
    test::ClassroomUser guest;
    guest.userId = 4001;
    guest.role = 1;
    guest.userName = QStringLiteral("guest");
    // Holds both a tag and something that already looks escaped. Each & has to be escaped again,
    // so &amp; becomes &amp;amp; and reads on screen exactly as it was typed.
    guest.nickName = QStringLiteral("<b>Ann</b>&amp;");
    guest.roomId = 1;
    guest.lastRoomId = 1;
    server.send(
        server.session()->notice(USER, 4, guest.userId, 1, test::ClassroomBodies::participant(guest), 1));
    auto* marquee = room->marquee();
    const QString escaped = QStringLiteral("&lt;b&gt;Ann&lt;/b&gt;&amp;amp;");
    auto shows = [&] {
        for (int i = 0; i < 3; ++i)
            if (marquee->entries()->text(i).contains(escaped)) return true;
        return false;
    };
    auto waits = [&] {
        for (const lib::MessageVO& vo : marquee->ticker().queue())
            if (vo.userId == guest.userId) return true;
        return false;
    };
    // The notice may still be queued or may already be scrolling when the test looks, so either
    // one counts as arrived.
    ASSERT_TRUE(test::spinUntil([&] { return waits() || shows(); }));
    // The own arrival scrolls first; the guest's notice follows when there is room.
    for (int i = 0; i < 2000 && !shows(); ++i)
        frames(1);
    ASSERT_TRUE(shows());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(marquee->entries()->text(i).contains(QStringLiteral("<b>")));
    // The strip slides on its own animation, by the display's time: the name comes in from the right.
    const QColor orange(0xfa, 0x9c, 0x07);
    const QRect strip = rect(QStringLiteral("marqueeContent"));
    ASSERT_FALSE(strip.isEmpty());
    // Finds which of the three entries holds the guest. The search ends at 2 at the latest, so the
    // index stays in range; shows() has already proved that one of them matches.
    int row = 0;
    while (row < 2 && !marquee->entries()->text(row).contains(escaped))
        ++row;
    const QString entry = QStringLiteral("marqueeEntry%1").arg(row);
    QImage shot = grab(QStringLiteral("ticker-guest-start.png"));
    const int startedAt = rect(entry).left();
    EXPECT_GT(startedAt, strip.left() + strip.width() / 2) << "a new notice starts near the right edge";
    // Where the guest's orange name begins (the lane moves on the render side, so by its pixels).
    auto nameAt = [&](const QImage& image) {
        // Scans columns one pixel wide from left to right and gives the first that contains the
        // orange, or -1 if there is none. It begins 100 pixels left of the starting place so that
        // a name which has moved left is still met.
        for (int x = startedAt - 100; x <= strip.right(); ++x)
            if (test::pixels::shareOf(image, QRect(x, strip.top(), 1, strip.height()), orange, 40) > 0)
                return x;
        return -1;
    };
    const int before = nameAt(shot);
    EXPECT_NEAR(before, startedAt, 6);
    QElapsedTimer wall;
    wall.start();
    // Real time has to pass here, since advancing the manual clock does not move this animation.
    // Spinning keeps the event loop running meanwhile.
    test::spinUntil([&] { return wall.elapsed() > 800; }, 3000);
    shot = grab(QStringLiteral("ticker-guest.png"));
    EXPECT_GT(test::pixels::shareOf(shot, strip, orange, 40), 0.01) << "the orange names";
    EXPECT_LT(nameAt(shot), before - 20) << "it has moved left by the display's time";

    // Once everything has scrolled through, the head count slides back into the band.
    for (int i = 0; i < 4000 && marquee->ticker().started(); ++i)
        frames(1);
    EXPECT_FALSE(marquee->ticker().started());
    // The count returns only after the ticker has stopped, so these frames must come after the
    // loop. At the end its top is back at 0.
    frames(40);
    EXPECT_EQ(marquee->labelTop(), 0);
    grab(QStringLiteral("ticker-count.png"));
}

TEST_F(ClassroomPartsLook, TheTopBarsGroupChoiceLeavesTheOwnRoomAndJoinsTheChosenOne) {
    joinClass();
    auto* top = client->findView<app::TopView>();
    ASSERT_NE(top, nullptr);
    // Three entries: the main room and the two group rooms.
    ASSERT_TRUE(test::spinUntil([&] { return top->groupShown() && top->groupLabels().size() == 3; }));
    QImage shot = grab(QStringLiteral("top-groups.png"));
    EXPECT_EQ(top->groupLabels(), QStringList({QStringLiteral("主教室"), QStringLiteral("第1组  组"),
                                               QStringLiteral("第2组  组")}));
    EXPECT_EQ(rect(QStringLiteral("comboBoxGroupList")).top(), 14);
    EXPECT_TRUE(test::pixels::differsFromBackground(shot, rect(QStringLiteral("comboBoxGroupList"))));
    for (const char* name : {"comboLabel", "titleLabel"}) {
        QQuickItem* label = findItem(client->window.contentItem(), QString::fromUtf8(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->property("textFormat").toInt(), int(Qt::PlainText))
            << name << ": server text as written";
    }
    // Joining the class has already sent such a frame, so the test compares with this number
    // instead of expecting exactly one.
    const int joinsBefore = int(server.framesOf(USER, 1).size());

    // The drop-down's skin: bottom corners rounded while closed, square while the list is open.
    const QRect combo = rect(QStringLiteral("comboBoxGroupList"));
    const QPoint bottomLeft = combo.bottomLeft();
    const QColor border(0xcc, 0xcc, 0xcc);
    // bottomLeft is the last pixel still inside the rectangle, so a single pixel decides: border
    // colour there means a square corner.
    auto isBorder = [&](const QImage& image) {
        return test::pixels::shareOf(image, QRect(bottomLeft, QSize(1, 1)), border, 16) > 0;
    };
    EXPECT_FALSE(isBorder(shot)) << "the closed drop-down's corner is rounded off";
    tap(QStringLiteral("comboBoxGroupList"));
    ASSERT_TRUE(top->groupOpen());
    shot = grab(QStringLiteral("top-groups-open.png"));
    EXPECT_TRUE(isBorder(shot)) << "open, the corner is square";
    EXPECT_FALSE(rect(QStringLiteral("openButton")).isEmpty());
    tap(QStringLiteral("groupRow2"));
    // Only the join is waited for. The leave is read right after it, so it must reach the server
    // no later than the join.
    ASSERT_TRUE(test::spinUntil([&] { return int(server.framesOf(USER, 1).size()) > joinsBefore; }));
    const auto leaves = server.framesOf(USER, 2);
    ASSERT_EQ(leaves.size(), 1);
    EXPECT_EQ(leaves[0].fields.value(QStringLiteral("leaveUserId")).toInt(), 3001);
    EXPECT_EQ(leaves[0].fields.value(QStringLiteral("leaveRoomId")).toInt(), 1);
    const auto join = server.framesOf(USER, 1).last();
    EXPECT_EQ(join.fields.value(QStringLiteral("joinUserId")).toInt(), 3001);
    // Row 2 leads to room 3. The leave names room 1, and the join repeats 1 as the room he came
    // from.
    EXPECT_EQ(join.fields.value(QStringLiteral("joinRoomId")).toInt(), 3);
    EXPECT_EQ(join.fields.value(QStringLiteral("lastRoomId")).toInt(), 1);
    EXPECT_TRUE(top->isShowing()) << "a row's tap does not toggle the bar";

    // A tap on a passive part of the room hides the bar, the next one brings it back.
    // (in the content area: the chat list below scrolls under a finger)
    const QPoint passive(20, int(client->window.height() * 0.3));
    client->tapAt(passive);
    // The bar fades, so the test waits until the opacity has settled. By then the bar also stands
    // 68 pixels above its place.
    ASSERT_TRUE(test::spinUntil([&] { return qFuzzyIsNull(top->opacity()); }));
    EXPECT_EQ(top->y(), -68);
    client->tapAt(passive);
    ASSERT_TRUE(test::spinUntil([&] { return qFuzzyCompare(top->opacity(), 1.0); }));
    // The 5 s are counted on the client's clock and need no real waiting; only the fade does.
    clock->advance(5000);
    ASSERT_TRUE(test::spinUntil([&] { return qFuzzyIsNull(top->opacity()); })) << "it hides itself after 5 s";

    // The quit button asks first; cancel keeps the class.
    client->tapAt(passive);
    ASSERT_TRUE(test::spinUntil([&] { return qFuzzyCompare(top->opacity(), 1.0); }));
    tap(QStringLiteral("quitBtn"));
    ASSERT_TRUE(test::spinUntil([&] { return !rect(QStringLiteral("alertBox")).isEmpty(); }));
    grab(QStringLiteral("top-quit-alert.png"));
    EXPECT_TRUE(top->isShowing()) << "the quit button takes its own tap";
    tap(QStringLiteral("btnGroup1"));
    EXPECT_TRUE(rect(QStringLiteral("alertBox")).isEmpty());
    EXPECT_TRUE(server.clientConnected()) << "cancel stays in the class";
}

} // namespace

namespace {

// Body of command 4 with the time fixed at 30 s, for tests in which only the type, the number of
// options and the question matter.
QByteArray voteStart(int type, int size, const QString& question) {
    return test::ClassroomFrameWriter().i8(type).i8(size).i32(30).utf(question).bytes();
}

} // namespace

// The vote is a pop-up that came after the shared alert was put into the layer at start-up; an
// alert opened while the vote is up must still lie above it and take its own taps.
TEST_F(ClassroomPartsLook, AnAlertOpenedWhileAVoteIsUpIsDrawnAboveItAndTakesItsTap) {
    joinClass();
    server.send(systemNotice(4, voteStart(1, 2, QStringLiteral("Ready?"))));
    ASSERT_TRUE(test::spinUntil([&] { return !rect(QStringLiteral("voteBox")).isEmpty(); }));
    const QRect voteBox = rect(QStringLiteral("voteBox"));

    int taps = 0;
    auto vo = std::make_shared<lib::AlertVO>();
    vo->title = QStringLiteral("Over the vote");
    vo->depictStr = QStringLiteral("Alert text");
    // The callback only counts, so the test can tell a tap that reached the alert from one that
    // went to the vote below.
    vo->typeArr = {lib::AlertBtnVO(lib::AlertConstants::BUTTON_CONFIRM, [&taps] { ++taps; })};
    client->context().bus().dispatchEvent(lib::AlertEvent(lib::AlertEvent::OPEN, vo));
    const QImage shot = grab(QStringLiteral("vote-under-alert.png"));
    const QRect alertBox = rect(QStringLiteral("alertBox"));
    ASSERT_FALSE(alertBox.isEmpty());
    ASSERT_TRUE(alertBox.intersects(voteBox)) << "the two boxes overlap, so one must lie above";
    // Where both boxes lie, the alert's veil does not darken the alert's own white box.
    const QRect both = alertBox.intersected(voteBox).adjusted(6, 6, -6, -6);
    EXPECT_GT(test::pixels::shareOf(shot, both, Qt::white, 12), 0.6) << "the alert's box is on top";

    // The confirm button goes by this name, while the cancel button of the quit alert is
    // btnGroup1.
    const QRect button = rect(QStringLiteral("btnGroup2"));
    ASSERT_FALSE(button.isEmpty());
    client->tapAt(button.center());
    test::drainEvents();
    EXPECT_EQ(taps, 1) << "the alert's button takes the tap";
    EXPECT_TRUE(rect(QStringLiteral("alertBox")).isEmpty());
    EXPECT_FALSE(rect(QStringLiteral("voteBox")).isEmpty()) << "the vote stays";
}

// After the answer the vote only waits: the room around its box stays usable (here the quit button,
// whose alert then comes above the vote).
TEST_F(ClassroomPartsLook, AVoteWaitingForItsResultsLeavesTheRoomAroundItsBoxUsable) {
    joinClass();
    server.send(systemNotice(4, voteStart(1, 2, QStringLiteral("Ready?"))));
    ASSERT_TRUE(test::spinUntil([&] { return !rect(QStringLiteral("voteBox")).isEmpty(); }));
    grab(QStringLiteral("vote-ready.png")); // laid out and drawn before the finger comes
    tap(QStringLiteral("voteOptionA"));
    tap(QStringLiteral("voteFootGroup"));
    ASSERT_TRUE(test::spinUntil([&] { return !server.framesOf(SYSTEM, 5).isEmpty(); }));
    ASSERT_FALSE(rect(QStringLiteral("voteSubmitGroup")).isEmpty());
    grab(QStringLiteral("vote-waiting.png"));

    const QRect quit = rect(QStringLiteral("quitBtn"));
    ASSERT_FALSE(quit.isEmpty());
    // The tap must land outside the vote's box, otherwise it would say nothing about the room
    // around it.
    ASSERT_FALSE(rect(QStringLiteral("voteBox")).contains(quit.center()));
    tap(QStringLiteral("quitBtn"));
    ASSERT_FALSE(rect(QStringLiteral("alertBox")).isEmpty()) << "the quit button heard its tap";
    const QImage shot = grab(QStringLiteral("vote-waiting-quit.png"));
    const QRect alertBox = rect(QStringLiteral("alertBox"));
    const QRect both = alertBox.intersected(rect(QStringLiteral("voteBox"))).adjusted(6, 6, -6, -6);
    // The boxes need not overlap here. Without a common area, or with one too thin to survive the
    // cut of six pixels, there is nothing to compare.
    if (!both.isEmpty()) EXPECT_GT(test::pixels::shareOf(shot, both, Qt::white, 12), 0.6);
    tap(QStringLiteral("btnGroup1")); // cancel
    EXPECT_TRUE(rect(QStringLiteral("alertBox")).isEmpty());
    EXPECT_FALSE(rect(QStringLiteral("voteBox")).isEmpty());
}

// The submitted and result areas stand in the option area's place at its height; a press on a bar
// shows its voters' names inside the box.
TEST_F(ClassroomPartsLook, TheVotesLaterAreasTakeTheOptionAreasHeightAndTheTipStaysInTheBox) {
    joinClass();
    server.send(systemNotice(4, voteStart(2, 4, QStringLiteral("Pick"))));
    ASSERT_TRUE(test::spinUntil([&] { return !rect(QStringLiteral("voteGroup")).isEmpty(); }));
    grab(QStringLiteral("vote-pick.png")); // laid out and drawn before the finger comes
    // Measured before answering, because the option area gives way to the submitted area
    // afterwards.
    const int optionHeight = rect(QStringLiteral("voteGroup")).height();
    ASSERT_GT(optionHeight, 0);
    tap(QStringLiteral("voteOptionA"));
    tap(QStringLiteral("voteFootGroup"));
    ASSERT_TRUE(test::spinUntil([&] { return !rect(QStringLiteral("voteSubmitGroup")).isEmpty(); }));
    // (the area is a text: its box, not the text's own extent)
    auto boxHeight = [&](const char* name) {
        QQuickItem* item = findItem(client->root->popUpLayer(), QString::fromLatin1(name));
        // -1 stands for an item that was not found or is hidden; it can never equal the option
        // height, which was checked to be above 0.
        return item ? int(item->height()) : -1;
    };
    EXPECT_EQ(boxHeight("voteSubmitGroup"), optionHeight);

    test::ClassroomFrameWriter results;
    results.i8(4).i32(6);
    for (int i = 0; i < 6; ++i)
        results.i32(4001 + i).utf(QStringLiteral("Voter number %1").arg(i)).i8(1);
    server.send(systemNotice(6, results.bytes()));
    auto* vote = dynamic_cast<app::TheVote*>(findItem(client->root->popUpLayer(), QStringLiteral("theVote")));
    ASSERT_NE(vote, nullptr);
    ASSERT_TRUE(test::spinUntil([&] { return vote->resultShown(); }));
    grab(QStringLiteral("vote-results-six.png"));
    EXPECT_EQ(boxHeight("voteResultGroup"), optionHeight);

    // Press and hold on bar A, near its top: six names stand above the finger.
    const QRect bar = rect(QStringLiteral("voteBarA"));
    ASSERT_FALSE(bar.isEmpty());
    const QPoint finger(bar.center().x(), bar.top() + 4);
    // Press and release are sent separately because the tip is there only while the finger is
    // down. Its rectangle is taken between the two and judged after the release, so a failed check
    // does not leave the button held.
    QTest::mousePress(&client->window, Qt::LeftButton, Qt::NoModifier, finger);
    test::drainEvents();
    const QRect tip = rect(QStringLiteral("voteTipA"));
    grab(QStringLiteral("vote-tip.png"));
    QTest::mouseRelease(&client->window, Qt::LeftButton, Qt::NoModifier, finger);
    ASSERT_FALSE(tip.isEmpty()) << "the press shows the tip";
    EXPECT_TRUE(rect(QStringLiteral("voteBox")).contains(tip)) << "the tip lies inside the box";
    EXPECT_TRUE(rect(QStringLiteral("voteResultGroup")).contains(tip));
}

// The seconds read black at 11 and red from 10 on, as drawn.
TEST_F(ClassroomPartsLook, TheCountdownsSecondsAreDrawnRedFromExactlyTenSeconds) {
    joinClass();
    auto countdown = [&](int second) {
        return systemNotice(3, test::ClassroomFrameWriter().i32(second).i32(60).i8(1).i8(1).bytes());
    };
    const QColor red(0xe0, 0x20, 0x20);
    server.send(countdown(11));
    // The counting item may not exist before the first notice, so it is tested for null before its
    // value is read.
    ASSERT_TRUE(
        test::spinUntil([&] { return room->countingItem() && room->countingItem()->lastValue() == 11; }));
    QImage shot = grab(QStringLiteral("countdown-eleven.png"));
    const QRect seconds = rect(QStringLiteral("countSeconds"));
    ASSERT_FALSE(seconds.isEmpty());
    // 11 and 10 lie on either side of the limit: almost no red is allowed here, and clearly some
    // is demanded one second later.
    EXPECT_LT(test::pixels::shareOf(shot, seconds, red, 40), 0.01) << "11 in black";
    clock->advance(1000);
    server.send(countdown(10));
    ASSERT_TRUE(test::spinUntil([&] { return room->countingItem()->lastValue() == 10; }));
    shot = grab(QStringLiteral("countdown-ten.png"));
    EXPECT_GT(test::pixels::shareOf(shot, rect(QStringLiteral("countSeconds")), red, 40), 0.05)
        << "10 in red";
}
