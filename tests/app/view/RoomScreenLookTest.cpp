/*
 * Runs the whole client in a window against a scripted classroom server and faked media, and
 * judges the room screen by its pixels, the places of its items and the events on its bus. The
 * fixture starts a client for each test; most tests then join a class through a launch url and
 * work through Screen, which grabs frames, finds visible items by name and taps them. Layout
 * changes and the fan's turn take time, so the tests wait for the settled state before they read
 * places or pixels. A rectangle read before a turn or a resize is stale after it.
 */
#include "app/view/BtnAutio.h"
#include "app/view/LoadingView.h"
#include "app/view/MainRoomView.h"
#include "app/view/MenuView.h"
#include "app/view/TopView.h"
#include "app/view/WaitingView.h"
#include "app/view/chat/ChatInputView.h"
#include "app/view/chat/ChatOutputView.h"
#include "app/view/chat/ChatSmileView.h"
#include "lib/constants/AlertConstants.h"
#include "lib/events/AlertEvent.h"
#include "lib/events/ChatOutPanelEvent.h"
#include "lib/events/FilePlayerEvent.h"
#include "lib/events/LoginEvent.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/packer/user/PackUserToServerEvent.h"
#include "platform/Invocation.h"
#include "platform/loader/AssetLocator.h"
#include "platform/media/IMediaDevices.h"
#include "platform/media/IMediaFactory.h"
#include "platform/media/MediaNotices.h"
#include "support/ClientHarness.h"
#include "support/FakedOutside.h"
#include "support/Fingers.h"
#include "support/LogCapture.h"
#include "support/LoginFakes.h"
#include "support/NoOutsideNetwork.h"
#include "support/Pixels.h"
#include "support/SessionContext.h"
#include "support/Spin.h"
#include "support/classroom/ClassroomScenario.h"
#include "support/classroom/ScriptedClassroomServer.h"
#include "support/media/FakeMediaConnection.h"
#include "support/media/FakeMediaDevices.h"

#include <QImage>
#include <QQuickItem>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace vexa;

namespace {

const QString token = QStringLiteral("c2VjcmV0LXRva2VuLTEyMzQ1Njc4OTA=");

// What a participant sees, through the harness's grab, places and taps and the pixel helpers.
class Screen {
public:
    explicit Screen(test::ClientHarness& client)
        : client_(client) {}

    // Pending events are drained first so that the shot shows their effect. With a name the
    // picture is also saved; a failed save is reported but the shot is still returned.
    QImage grab(const QString& savedAs = {}) {
        test::drainEvents();
        QImage shot = client_.grab();
        if (!savedAs.isEmpty()) EXPECT_FALSE(test::pixels::save(shot, savedAs).isEmpty());
        return shot;
    }
    QRect rect(const QString& name) const { return client_.itemRect(name); }
    // Null means that no visible item has the name, which is how the tests check that something is
    // hidden.
    QQuickItem* item(const QString& name) const { return find(client_.window.contentItem(), name); }
    void tap(QPoint at) {
        client_.tapAt(at);
        test::drainEvents();
    }
    static QColor at(const QImage& shot, QPoint p) { return test::pixels::colourAt(shot, p); }
    // The share is a fraction from 0 to 1 of the box's pixels near the colour. Callers shrink the
    // box first to keep borders and rounded corners out of the count.
    static double share(const QImage& shot, QRect box, QColor colour, int tolerance = 12) {
        return test::pixels::shareOf(shot, box, colour, tolerance);
    }
    static int lightness(const QImage& shot, QPoint p) { return at(shot, p).lightness(); }

private:
    // Depth first, and the first match wins. An invisible child is skipped together with
    // everything below it, while an item that merely lies outside the window is still found.
    static QQuickItem* find(QQuickItem* under, const QString& name) {
        for (QQuickItem* child : under->childItems()) {
            if (!child->isVisible()) continue;
            if (child->objectName() == name) return child;
            if (QQuickItem* deeper = find(child, name)) return deeper;
        }
        return nullptr;
    }

    test::ClientHarness& client_;
};

// The button's callback keeps the bare pointer, so the counter must outlive the alert. One counter
// may serve several alerts, as the first test does.
lib::AlertVOPtr confirmAlert(const QString& title, int* taps) {
    auto vo = std::make_shared<lib::AlertVO>();
    vo->title = title;
    vo->depictStr = QStringLiteral("Alert text");
    vo->typeArr = {lib::AlertBtnVO(lib::AlertConstants::BUTTON_CONFIRM, [taps] { ++*taps; })};
    return vo;
}

class RoomScreenLook : public testing::Test, protected test::FakedOutside {
protected:
    RoomScreenLook()
        : FakedOutside("http://127.0.0.1:18080") {}
    void SetUp() override {
        client = startClient();
        // Screen holds a reference to this client, so a test that replaces the client must make a
        // new Screen as well.
        screen = std::make_unique<Screen>(*client);
    }
    void TearDown() override {
        client.reset();
        if (fw::View::looksHeld()) fw::View::releaseLooks(); // a failed test leaves none held

        test::keepOutsideAddressesOnLoopback();
    }
    void raise(const fw::Event& e) { client->context().bus().dispatchEvent(e); }
    // The port is the scripted server's and goes into remote_port. The user_id 3001 has to match
    // the member that joinWithChatAndSpeakRights adds to the class. The arg calls fill %1, %2 and
    // %3 in turn, so their order must follow the markers in the text.
    void invoke(int port, const QString& language = QStringLiteral("cn")) {
        const QString url =
            QStringLiteral("vexaapp://sessionId=305&sessionName=Demo&user_id=3001&user_name=student&role=1"
                           "&token=%1&seesionStartTime=1700000000000&seesionEndTime=1700003600000"
                           "&audioFMS_url=rtmp://127.0.0.1:1/live&videoFMS_url=rtmp://127.0.0.1:1/live"
                           "&remote_url=127.0.0.1&remote_port=%2&language_name=%3")
                .arg(token)
                .arg(port)
                .arg(language);
        client->context().injector().getInstance<platform::Invocation>()->invoke({url});
    }
    // Both media connections report success, as a media server would.
    void mediaConnects() {
        // The client makes its connections some time after the launch, so both must exist before
        // any is answered. A timeout here leaves only this helper: the caller goes on, and the
        // join then fails on the spinner.
        ASSERT_TRUE(test::spinUntil([&] { return media->connections.size() >= 2; }));
        for (auto* c : media->connections)
            c->emitStatus(platform::media::ConnectionStatus::Succeeded);
    }

    // Joins the standard class as the member 3001 with the chat and speak rights; the room screen
    // once the spinner has gone (null, with a failure, if it did not).
    app::MainRoomView* joinWithChatAndSpeakRights(test::ScriptedClassroomServer& server,
                                                  const QString& language = QStringLiteral("cn")) {
        EXPECT_TRUE(server.listening());
        auto scenario = test::ClassroomScenario::standardClass();
        scenario.users << test::ClassroomUser::member(3001, QStringLiteral("student"), QStringLiteral("学生"),
                                                      4 | 2); // chat and speak
        server.serveClass(scenario);

        invoke(server.port(), language);
        mediaConnects();
        auto* waiting = client->findView<app::WaitingView>();
        // The ASSERT macros work only in functions that return void, so failures here are added by
        // hand and null is returned for the caller to assert on.
        if (!waiting) {
            ADD_FAILURE() << "no spinner during the join";
            return nullptr;
        }
        if (!test::spinUntil([&] { return !waiting->isVisible(); })) {
            ADD_FAILURE() << "the spinner stays after the join";
            return nullptr;
        }
        return client->findView<app::MainRoomView>();
    }
    void drag(QPoint from, QPoint to) { test::dragAcross(client->window, from, to); }

    // Declared before the client, so it is already capturing when SetUp starts the client and is
    // destroyed only after it.
    test::LogCapture log;
    std::unique_ptr<test::ClientHarness> client;
    std::unique_ptr<Screen> screen;
};

TEST_F(RoomScreenLook, AlertsShowAboveTheStartCoverAndTheWaitingSpinnerAndATapClosesThem) {
    // A point near the window's edge, away from the alert box, where only the veil can change the
    // brightness.
    const QPoint corner(10, 10);
    QTest::keyClick(&client->window, Qt::Key_Escape); // the room screen reports released keys by name
    // indexOf gives -1 when the line was not logged, so 0 or more means that it was found.
    EXPECT_GE(log.indexOf(QStringLiteral("按键:com.talvor.utils.keyboard.KeyboardType.esc")), 0);
    const QImage cover = screen->grab();
    int taps = 0;
    raise(lib::AlertEvent(lib::AlertEvent::OPEN, confirmAlert(QStringLiteral("Cover"), &taps)));
    QImage shot = screen->grab(QStringLiteral("room-alert-over-cover.png"));
    const QRect box = screen->rect(QStringLiteral("alertBox"));
    ASSERT_FALSE(box.isEmpty());
    EXPECT_GT(Screen::share(shot, box.adjusted(4, 4, -4, -4), Qt::white), 0.8) << "the box is drawn on top";
    // Lightness runs from 0 to 255. The fall of 40 is measured against the same pixel before the
    // alert, so the check does not depend on the cover's own colour.
    EXPECT_LT(Screen::lightness(shot, corner), Screen::lightness(cover, corner) - 40)
        << "its veil darkens the cover";

    screen->tap(screen->rect(QStringLiteral("btnGroup2")).center());
    EXPECT_EQ(taps, 1);
    shot = screen->grab();
    EXPECT_EQ(Screen::at(shot, corner), Screen::at(cover, corner)) << "the alert is gone";

    invoke(1); // the media never connect: the spinner stays
    ASSERT_TRUE(test::spinUntil([&] { return client->findView<app::WaitingView>() != nullptr; }));
    // A new baseline: the waiting screen may have another brightness in the corner than the cover
    // had.
    const QImage waiting = screen->grab(QStringLiteral("room-waiting.png"));
    raise(lib::AlertEvent(lib::AlertEvent::OPEN, confirmAlert(QStringLiteral("Waiting"), &taps)));
    shot = screen->grab(QStringLiteral("room-alert-over-spinner.png"));
    EXPECT_GT(Screen::share(shot, screen->rect(QStringLiteral("alertBox")).adjusted(4, 4, -4, -4), Qt::white),
              0.8);
    EXPECT_LT(Screen::lightness(shot, corner), Screen::lightness(waiting, corner) - 40);
    screen->tap(screen->rect(QStringLiteral("btnGroup2")).center());
    // The counter runs on from the first alert, so 2 means that the second alert's button acted
    // exactly once.
    EXPECT_EQ(taps, 2);
}

// The program makes the room's looks only after its first frame: the room and its parts have their
// mediators from the start, and once the looks come the joined room is drawn as it is without the wait.
TEST_F(RoomScreenLook, ARoomWhoseLooksWaitForTheFirstFrameIsDrawnTheSameAfterTheJoin) {
    QImage reference;
    {
        // The inner block ends this server before the second client starts, so the second join
        // meets a server of its own.
        test::ScriptedClassroomServer server;
        ASSERT_NE(joinWithChatAndSpeakRights(server), nullptr);
        reference = screen->grab();
    }
    screen.reset();
    client.reset();
    // If they stayed in the list, mediaConnects would find its two connections at once and report
    // success to objects that no longer exist.
    media->connections.clear(); // they went with the first client
    // The hold has to come before startClient, because the start screen and the room are made
    // there.
    fw::View::holdLooks();
    client = startClient();
    screen = std::make_unique<Screen>(*client);
    auto* room = client->findView<app::MainRoomView>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->look(), nullptr) << "the room's look is held";
    EXPECT_EQ(room->chatBar()->look(), nullptr) << "and so are its parts'";
    EXPECT_TRUE(room->chatBar()->inScene() && room->chatList()->inScene())
        << "their mediators listen already";
    ASSERT_NE(client->findView<app::LoadingView>()->look(), nullptr) << "the start screen is drawn at once";
    screen->grab(); // the first frame
    fw::View::releaseLooks();
    // The looks do not have to be there as soon as releaseLooks returns, so the test waits for
    // both the room's and the chat bar's.
    EXPECT_TRUE(test::spinUntil([&] { return room->look() && room->chatBar()->look(); }));

    test::ScriptedClassroomServer server;
    // The join must bring back the very view found before it; a newly made room would not show
    // that the held one was completed.
    ASSERT_EQ(joinWithChatAndSpeakRights(server), room);
    const QImage shot = screen->grab(QStringLiteral("room-portrait-looks-after-first-frame.png"));
    // The loop reads both pictures at the same coordinates, so unequal sizes have to stop the test
    // here.
    ASSERT_EQ(shot.size(), reference.size());
    int differing = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor a = shot.pixelColor(x, y), b = reference.pixelColor(x, y);
            // A pixel counts as different when its three channel differences add up to more than
            // 24: 8 in each channel still passes. In a 540 x 960 shot fewer than 518400 / 200 =
            // 2592 such pixels are allowed, which leaves room for small drawing differences but
            // not for a missing part.
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                    std::abs(a.blue() - b.blue()) >
                24)
                ++differing;
        }
    EXPECT_LT(differing, shot.width() * shot.height() / 200)
        << "pixels that differ from the room drawn at once";
    EXPECT_EQ(screen->rect(QStringLiteral("chatGroup")).height(), int(client->window.height() * 0.6));
}

TEST_F(RoomScreenLook, AfterTheJoinRoadTheRoomShowsItsPartsTheFanUnfoldsAndTheMicrophoneSpeaks) {
    test::ScriptedClassroomServer server;
    app::MainRoomView* room = joinWithChatAndSpeakRights(server);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->layoutState(), QStringLiteral("ver"));

    QImage shot = screen->grab(QStringLiteral("room-portrait.png"));
    const QSize size = client->window.size();
    const QRect menu = screen->rect(QStringLiteral("menu"));
    const QRect marquee = screen->rect(QStringLiteral("marquee"));
    const QRect content = screen->rect(QStringLiteral("mainTopGroup"));
    const QRect chat = screen->rect(QStringLiteral("chatGroup"));
    EXPECT_EQ(content, QRect(0, 0, size.width(), int(size.height() * 0.4)));
    EXPECT_EQ(chat, QRect(0, int(size.height() * 0.4), size.width(), int(size.height() * 0.6)));
    EXPECT_EQ(menu.size(), QSize(194, 192));
    // QRect's right and bottom are the last pixel inside, hence width - 1 here and the + 1 where
    // the menu meets the marquee below.
    EXPECT_EQ(menu.right(), size.width() - 1) << "the fan menu at the right edge";
    EXPECT_EQ(marquee.height(), 30);
    EXPECT_EQ(marquee.bottom(), content.bottom());
    EXPECT_EQ(menu.bottom() + 1, marquee.top());
    EXPECT_TRUE(room->documentVisible()) << "the class opens on the document tab";
    QQuickItem* background = screen->item(QStringLiteral("bg"));
    ASSERT_NE(background, nullptr);
    // A missing property converts to 0, so an item without a status fails this check too.
    EXPECT_EQ(background->property("status").toInt(), 1) << "the configured background picture is shipped";
    // The 200 px cut from the right leave out the 194 px wide menu, which lies over the document.
    EXPECT_GT(
        Screen::share(shot, screen->rect(QStringLiteral("document")).adjusted(2, 60, -200, -2), Qt::white),
        0.9)
        << "the document panel is drawn";
    EXPECT_GT(Screen::share(shot, screen->rect(QStringLiteral("chatList")), Qt::white), 0.95)
        << "no veil over the room";
    const QRect toggle = screen->rect(QStringLiteral("showMenu"));
    EXPECT_GT(Screen::share(shot, toggle.adjusted(8, 8, -8, -8), QColor(0x1C, 0xB0, 0xE7), 30), 0.5);

    // The fan, folded out of sight, unfolds on a tap of its toggle.
    auto* mic = screen->item(QStringLiteral("btnAutio"));
    ASSERT_NE(mic, nullptr);
    ASSERT_TRUE(mic->isVisible()) << "the speak right puts the microphone in place of the raise-hand button";
    auto* fan = screen->item(QStringLiteral("menuGroup"));
    // The first place of MenuFan::slotPlaces, in window coordinates. In a 540 x 960 window the
    // menu's left is 540 - 194 = 346 and its top 384 - 30 - 192 = 162, so the slot starts at (479,
    // 173).
    const QRect slot1(menu.topLeft() + QPoint(133, 11), QSize(50, 50));
    // With the fan folded the white document shows through the slot. The same box is measured
    // again after unfolding, when the button has to cover most of it.
    EXPECT_GT(Screen::share(shot, slot1, Qt::white), 0.9) << "nothing of the folded fan shows";
    screen->tap(toggle.center());
    // The toggle animates the rotation towards 0. qFuzzyIsNull is used because qFuzzyCompare is of
    // no use against zero.
    ASSERT_TRUE(test::spinUntil([&] { return qFuzzyIsNull(fan->rotation()); }));
    shot = screen->grab(QStringLiteral("room-fan-open.png"));
    EXPECT_LT(Screen::share(shot, slot1, Qt::white), 0.3) << "the microphone button is drawn";

    // The microphone: the server hears the speak request and the button shows the state reached.
    screen->tap(screen->rect(QStringLiteral("btnAutio")).center());
    ASSERT_TRUE(test::spinUntil([&] { return !server.framesOf(6, 6).isEmpty(); }));
    auto* menuView = room->menu();
    // Waited for separately: the request reaching the server does not yet mean that the menu shows
    // the microphone as on.
    ASSERT_TRUE(test::spinUntil([&] { return menuView->audioSelected(); }));
    shot = screen->grab(QStringLiteral("room-microphone-on.png"));
    const QRect micRect = screen->rect(QStringLiteral("btnAutio"));
    EXPECT_GT(Screen::share(shot, micRect.adjusted(4, 4, -4, -4), QColor(0x1C, 0xB0, 0xE7), 30), 0.3);

    // Rotation: landscape lands in "hor" with the chat panel out of sight.
    client->window.resize(960, 540);
    ASSERT_TRUE(test::spinUntil([&] { return room->layoutState() == QStringLiteral("hor"); }));
    // A left edge of 960 is the first column beyond the window, the place RoomLayout gives the
    // chat panel in "hor".
    ASSERT_TRUE(test::spinUntil([&] { return screen->rect(QStringLiteral("chatGroup")).left() == 960; }));
    ASSERT_TRUE(test::spinUntil([&] { return qFuzzyCompare(fan->rotation(), -180.0); }))
        << "turning folds the fan";
    shot = screen->grab(QStringLiteral("room-landscape.png"));
    EXPECT_EQ(screen->rect(QStringLiteral("mainTopGroup")), QRect(0, 0, 960, 540));
    EXPECT_EQ(screen->rect(QStringLiteral("menu")).right(), 959);

    // The chat toggle sits in the fourth slot; after the slide the panel covers the right 424 px.
    screen->tap(screen->rect(QStringLiteral("showMenu")).center());
    ASSERT_TRUE(test::spinUntil([&] { return qFuzzyIsNull(fan->rotation()); }));
    screen->tap(screen->rect(QStringLiteral("btnMenu")).center());
    // The state changes with the tap itself, while the panel and the menu slide afterwards; so
    // this is checked at once and the places below are waited for.
    EXPECT_EQ(room->layoutState(), QStringLiteral("hChat"));
    ASSERT_TRUE(
        test::spinUntil([&] { return screen->rect(QStringLiteral("chatGroup")).left() == 960 - 424; }));
    // The menu moves along with the panel: its last column is 959 - 425 = 534 and the panel starts
    // at 536, which leaves one free column between them.
    ASSERT_TRUE(test::spinUntil([&] { return screen->rect(QStringLiteral("menu")).right() == 959 - 425; }));
    shot = screen->grab(QStringLiteral("room-landscape-chat.png"));
    // The chat list's light page, with its empty-chat picture and line.
    EXPECT_GT(Screen::share(shot, screen->rect(QStringLiteral("chatList")).adjusted(0, 60, 0, 0), Qt::white),
              0.85);
}

TEST_F(RoomScreenLook, ASwipeOnTheRoomTurnsTheDocumentAndOneOnTheSmileyPickerTurnsOnlyThePicker) {
    test::ScriptedClassroomServer server;
    app::MainRoomView* room = joinWithChatAndSpeakRights(server);
    ASSERT_NE(room, nullptr);
    // All four directions are recorded, so a swipe reported the wrong way or twice fails the
    // comparison of lists.
    const QStringList turns = {lib::MainViewEvent::SWIPE_LEFT, lib::MainViewEvent::SWIPE_RIGHT,
                               lib::MainViewEvent::SWIPE_UP, lib::MainViewEvent::SWIPE_DOWN};
    test::EventRecorder heard(client->context().bus(), turns);
    screen->grab();

    // The drag is moved 60 px to the left of the middle. On a 540 px wide document it runs from
    // about x = 330 to 90 and so starts just short of the menu, whose left edge is at 346.
    const QPoint onDocument = screen->rect(QStringLiteral("document")).center() - QPoint(60, 0);
    drag(onDocument + QPoint(120, 0), onDocument - QPoint(120, 0));
    EXPECT_EQ(heard.types(), QStringList({lib::MainViewEvent::SWIPE_LEFT})) << "to the left: the next page";
    const QPoint onChat = screen->rect(QStringLiteral("chatList")).center();
    drag(onChat, onChat - QPoint(0, 150));
    // The recorder keeps the earlier left swipe, so mid(1) looks only at what came after it.
    EXPECT_EQ(heard.types().mid(1), QStringList({lib::MainViewEvent::SWIPE_UP}))
        << "the chat panel's swipes are the room's too";

    // The picker is reached in two steps: the chat button opens the input, whose icon then opens
    // the picker.
    screen->tap(screen->rect(QStringLiteral("btnSay")).center());
    screen->tap(screen->rect(QStringLiteral("inputIconGroup")).center());
    auto* picker = qobject_cast<app::ChatSmileView*>(screen->item(QStringLiteral("chatSmileView")));
    ASSERT_NE(picker, nullptr) << "the smiley picker is shown";
    screen->grab(QStringLiteral("room-smiley-picker.png"));
    const QPoint onPicker = screen->rect(QStringLiteral("chatSmileView")).center();
    drag(onPicker + QPoint(150, 0), onPicker - QPoint(150, 0));
    EXPECT_EQ(picker->currentPage(), 1) << "the picker turns its page";
    // Still the two swipes made before the picker opened; a third event would mean that the drag
    // had passed through to the room.
    EXPECT_EQ(heard.events.size(), 2u) << "and the document does not";
}

TEST_F(RoomScreenLook, AfterASwipeTheBackToTeacherButtonShowsAndItsTapReachesTheBus) {
    test::ScriptedClassroomServer server;
    ASSERT_NE(joinWithChatAndSpeakRights(server), nullptr);
    test::EventRecorder heard(client->context().bus(), {lib::FilePlayerEvent::TEACHER_BTN_CLICK});
    EXPECT_EQ(screen->item(QStringLiteral("btnTeacherPage")), nullptr)
        << "hidden until the participant swipes";

    // The same path across the document as in the swipe test, clear of the menu.
    const QPoint onDocument = screen->rect(QStringLiteral("document")).center() - QPoint(60, 0);
    drag(onDocument + QPoint(120, 0), onDocument - QPoint(120, 0));
    const QImage shot = screen->grab(QStringLiteral("room-back-to-teacher.png"));
    ASSERT_NE(screen->item(QStringLiteral("btnTeacherPage")), nullptr) << "shown after the swipe";
    // Can be read only after the swipe, since the button is not shown before it.
    const QRect button = screen->rect(QStringLiteral("btnTeacherPage"));
    EXPECT_GT(Screen::share(shot, button.adjusted(14, 8, -14, -8), QColor(0x66, 0x66, 0x66), 20), 0.5)
        << "the dark button is drawn over the white document";

    screen->tap(button.center());
    EXPECT_EQ(heard.count(lib::FilePlayerEvent::TEACHER_BTN_CLICK), 1)
        << "the view's tap reaches the bus once";
    EXPECT_EQ(screen->item(QStringLiteral("btnTeacherPage")), nullptr) << "and the button goes";
}

TEST_F(RoomScreenLook, AnEnglishClassSpeaksEnglish) {
    test::ScriptedClassroomServer server;
    ASSERT_NE(joinWithChatAndSpeakRights(server, QStringLiteral("en")), nullptr);
    screen->grab(QStringLiteral("room-english.png"));
    const auto text = [&](const QString& name) {
        QQuickItem* item = screen->item(name);
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    };
    EXPECT_EQ(text(QStringLiteral("outViewLabel")), QStringLiteral("No messages yet. Say hello!"));
    EXPECT_EQ(text(QStringLiteral("labelSay")), QStringLiteral("Chat"));
    EXPECT_EQ(text(QStringLiteral("labelRose")), QStringLiteral("Flower"));
    EXPECT_LT(screen->rect(QStringLiteral("btnFilter")).right(), client->window.width())
        << "the longer English labels still fit the bar";
}

} // namespace

namespace {

// Unfolds the fan and waits for it to stand still.
void unfoldFan(Screen& screen) {
    QQuickItem* fan = screen.item(QStringLiteral("menuGroup"));
    ASSERT_NE(fan, nullptr);
    // The fan must be folded when this is called: the toggle would fold an open one and the wait
    // for 0 would time out. A failed assertion ends only this helper, not the test that called it.
    screen.tap(screen.rect(QStringLiteral("showMenu")).center());
    ASSERT_TRUE(test::spinUntil([&] { return qFuzzyIsNull(fan->rotation()); }));
}

} // namespace

// The unread dot: a message in portrait changes nothing (also not after turning to landscape); one
// in landscape with the chat closed shows the dot in its own full red, not through the icon's fade.
TEST_F(RoomScreenLook, TheUnreadDotIsFullRedInLandscapeAndAPortraitMessageLeavesItAlone) {
    test::ScriptedClassroomServer server;
    app::MainRoomView* room = joinWithChatAndSpeakRights(server);
    ASSERT_NE(room, nullptr);
    raise(lib::ChatOutPanelEvent(lib::ChatOutPanelEvent::RECEIVE));
    client->window.resize(960, 540);
    ASSERT_TRUE(test::spinUntil([&] { return room->layoutState() == QStringLiteral("hor"); }));
    unfoldFan(*screen);
    // Shows that the button carrying the dot is there, so the missing dot below is not just a fan
    // still folded or hidden.
    ASSERT_FALSE(screen->rect(QStringLiteral("btnMenu")).isEmpty());
    EXPECT_FALSE(room->menu()->redPointVisible()) << "the portrait message left no dot";
    EXPECT_TRUE(screen->rect(QStringLiteral("redPoint")).isEmpty());

    raise(lib::ChatOutPanelEvent(lib::ChatOutPanelEvent::RECEIVE));
    const QImage shot = screen->grab(QStringLiteral("room-unread-dot.png"));
    const QRect dot = screen->rect(QStringLiteral("redPoint"));
    ASSERT_FALSE(dot.isEmpty());
    // The 5 x 5 square in the middle of the dot keeps clear of its softened rim. The narrow
    // tolerance of 10 would reject a red faded by the icon.
    EXPECT_GT(
        Screen::share(shot, QRect(dot.center() - QPoint(2, 2), QSize(5, 5)), QColor(0xff, 0x3b, 0x30), 10),
        0.9)
        << "the dot's own red";
}

// The chat toggle's tap is not taken: it opens the chat panel and also counts as a tap on the
// screen, so the top bar (shown since the start) hides.
TEST_F(RoomScreenLook, TheChatToggleOpensTheChatAndItsTapAlsoTogglesTheTopBar) {
    test::ScriptedClassroomServer server;
    app::MainRoomView* room = joinWithChatAndSpeakRights(server);
    ASSERT_NE(room, nullptr);
    client->window.resize(960, 540);
    ASSERT_TRUE(test::spinUntil([&] { return room->layoutState() == QStringLiteral("hor"); }));
    auto* top = client->findView<app::TopView>();
    ASSERT_NE(top, nullptr);
    // The starting state matters: the tap toggles the bar, so it hides the bar only if the bar is
    // showing.
    ASSERT_TRUE(top->isShowing());
    unfoldFan(*screen);
    ASSERT_TRUE(top->isShowing()) << "the fan's toggle takes its own tap";
    screen->tap(screen->rect(QStringLiteral("btnMenu")).center());
    EXPECT_EQ(room->layoutState(), QStringLiteral("hChat"));
    EXPECT_TRUE(test::spinUntil([&] { return !top->isShowing(); })) << "the same tap hid the top bar";
}

// Before the background update the role rule has not run: the microphone and the raise-hand button
// take no action and keep their look.
TEST_F(RoomScreenLook, BeforeTheBackgroundUpdateTheMicrophoneAndHandTapsDoNothing) {
    // The start cover put aside without any login, so no background update has come.
    auto* cover = client->findView<app::LoadingView>();
    ASSERT_NE(cover, nullptr);
    cover->setVisible(false);
    auto* room = client->findView<app::MainRoomView>();
    ASSERT_NE(room, nullptr);
    unfoldFan(*screen);
    const QRect hand = screen->rect(QStringLiteral("btnHandUp"));
    ASSERT_FALSE(hand.isEmpty());
    // The button's own area is cut from the shots before and after the tap, so a change elsewhere
    // on the screen does not count.
    const QImage before = screen->grab();
    screen->tap(hand.center());
    QImage after = screen->grab(QStringLiteral("room-hand-before-bg.png"));
    EXPECT_FALSE(room->menu()->handUpSelected());
    EXPECT_EQ(after.copy(hand), before.copy(hand)) << "the raise-hand button keeps its look";

    // Set directly on the menu, since no login has granted the right here. It puts the microphone
    // in place of the raise-hand button, so its place is read afterwards.
    room->menu()->setSpeakAuth(true);
    const QRect mic = screen->rect(QStringLiteral("btnAutio"));
    ASSERT_FALSE(mic.isEmpty());
    EXPECT_NE(dynamic_cast<app::BtnAutio*>(screen->item(QStringLiteral("btnAutio"))), nullptr)
        << "the menu's microphone is the microphone button itself";
    const QImage micBefore = screen->grab();
    screen->tap(mic.center());
    after = screen->grab();
    EXPECT_FALSE(room->menu()->audioSelected());
    EXPECT_EQ(after.copy(mic), micBefore.copy(mic)) << "the microphone keeps its look";
    // Beyond the unchanged look, the tap must not have left its click line in the log.
    EXPECT_EQ(log.indexOf(QStringLiteral("MenuSoundBtnClick")), -1);
}

// The chat bar's send button is the send skin's fixed 93 x 50 whatever its label.
TEST_F(RoomScreenLook, TheSendButtonIsNinetyThreeByFifty) {
    test::ScriptedClassroomServer server;
    ASSERT_NE(joinWithChatAndSpeakRights(server), nullptr);
    screen->tap(screen->rect(QStringLiteral("btnSay")).center());
    // The send button appears only once the chat button has opened the input, so its place is
    // waited for.
    ASSERT_TRUE(test::spinUntil([&] { return !screen->rect(QStringLiteral("btnSend")).isEmpty(); }));
    const QImage shot = screen->grab(QStringLiteral("chat-send-button.png"));
    const QRect send = screen->rect(QStringLiteral("btnSend"));
    EXPECT_EQ(send.size(), QSize(93, 50));
    EXPECT_GT(Screen::share(shot, send.adjusted(4, 4, -4, -4), QColor(0x1C, 0xB0, 0xE7), 20), 0.5);
}

// The top bar is shown when the class starts: the teacher's page begins below it, and takes the
// whole content area once a tap has hidden the bar.
TEST_F(RoomScreenLook, TheTopBarHidesNoRowOfTheTeachersPage) {
    test::ScriptedClassroomServer server;
    app::MainRoomView* room = joinWithChatAndSpeakRights(server);
    ASSERT_NE(room, nullptr);
    auto* top = client->findView<app::TopView>();
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(top->isShowing());
    // Names the first of the three content parts that is visible, so the test does not depend on
    // which one the class opens with. An empty name means that none is shown.
    const auto shownPart = [&] {
        for (const QString& name :
             {QStringLiteral("document"), QStringLiteral("paintContent"), QStringLiteral("video")})
            if (screen->item(name)) return name;
        return QString();
    };
    const QString part = shownPart();
    ASSERT_FALSE(part.isEmpty()) << "a content part shows after the join";
    screen->grab(QStringLiteral("room-top-bar-shown.png"));
    // The content area starts at the window's top, so the bar's height is also the page's first
    // row.
    EXPECT_EQ(screen->rect(part).top(), app::TopView::BAR_HEIGHT) << "the bar covers none of the page";

    const QRect chat = screen->rect(QStringLiteral("chatList"));
    ASSERT_FALSE(chat.isEmpty());
    screen->tap(chat.center()); // a passive place: the tap is the screen's
    ASSERT_TRUE(test::spinUntil([&] { return !top->isShowing(); }));
    EXPECT_TRUE(test::spinUntil([&] { return screen->rect(part).top() == 0; }))
        << "the page takes the whole area";
    screen->grab(QStringLiteral("room-top-bar-hidden.png"));
}

// A phone narrower than the 540 px design (the window fitted to a 1366 x 768 screen is 432 wide):
// the chat bar's gaps narrow and its three buttons stay on the screen.
TEST_F(RoomScreenLook, TheChatBarsButtonsStayOnANarrowerScreen) {
    test::ScriptedClassroomServer server;
    app::MainRoomView* room = joinWithChatAndSpeakRights(server);
    ASSERT_NE(room, nullptr);
    // Measured at the starting width and in the same way as after the resize, so QRect's inclusive
    // right edge adds the same to both and the comparison holds.
    const int designGap =
        screen->rect(QStringLiteral("btnRose")).left() - screen->rect(QStringLiteral("btnSay")).right();
    client->window.resize(432, 768);
    // The window takes its new size with a delay. The events drained after it let the bar lay
    // itself out before its places are read.
    ASSERT_TRUE(test::spinUntil([&] { return client->window.contentItem()->width() == 432; }));
    test::drainEvents();
    screen->grab(QStringLiteral("room-narrow-chat-bar.png"));
    const QRect say = screen->rect(QStringLiteral("btnSay"));
    const QRect filter = screen->rect(QStringLiteral("btnFilter"));
    ASSERT_FALSE(say.isEmpty());
    ASSERT_FALSE(filter.isEmpty());
    EXPECT_GE(say.left(), 0);
    EXPECT_LE(filter.right(), 432) << "the filter toggle is on the screen";
    EXPECT_LT(screen->rect(QStringLiteral("btnRose")).left() - say.right(), designGap) << "the gaps narrowed";
}
