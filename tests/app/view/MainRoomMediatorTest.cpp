/*
 * Drives the room mediator from the outside, with bus events, reported orientations, delivered
 * swipes and the view's own signal, and reads the result from a fake view that records what it was
 * told. The alert inside that fake is a real AlertView, so labels, slots and closing run through
 * production code. The fixture maps the platform services first and registers the mediator when a
 * test asks for it, because some cases need a starting orientation or a listener in place before
 * registration. AppConfig, ClientConfig and the language texts are static or singleton state that
 * outlives a single test.
 */
#include "app/view/MainRoomMediator.h"
#include "app/AppConfig.h"
#include "app/view/AlertView.h"
#include "app/view/IMainRoomView.h"
#include "app/view/RoomLayout.h"
#include "lib/constants/AlertConstants.h"
#include "lib/events/AlertEvent.h"
#include "lib/events/FileModelUpdatePageNumEvent.h"
#include "lib/events/FilePlayerEvent.h"
#include "lib/events/LibCountDownIngEvent.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/ScreenRotationStatusEvent.h"
#include "lib/events/SwfFileEvent.h"
#include "lib/events/TopStatusContainerEvent.h"
#include "lib/events/WaitingViewEvent.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/LanguageUtil.h"
#include "platform/display/ScreenOrientation.h"
#include "platform/input/SwipeGestures.h"
#include "support/LogCapture.h"

#include "framework/EventDispatcher.h"
#include "framework/Injector.h"

#include <QDomDocument>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <ostream>

using namespace vexa;
using namespace vexa::lib;
using Orientation = platform::IScreenOrientation::Orientation;
using app::AppConfig;

namespace {

// Keeps the last value of each call and no history, so a test sees the end result and not how
// often a setter ran. The showing calls share one content field: the last one wins.
class FakeMainRoomView : public app::IMainRoomView {
public:
    void setBackground(const QString& url) override { background = url; }
    void setBackToTeacherLabel(const QString& text) override { teacherLabel = text; }
    // Hands back whatever was last written, so the layout seen through the interface always agrees
    // with the field the tests compare.
    QString layoutState() const override { return state; }
    void setLayoutState(const QString& s) override { state = s; }
    void showVideo() override { content = "video"; }
    void showFile() override { content = "file"; }
    void showPaint() override { content = "paint"; }
    void setBackToTeacherVisible(bool v) override { teacherButton = v; }
    void setTopBarShown(bool shown) override { topBarShown = shown; }
    int documentFileId() const override { return fileId; }
    // A close that starts inside the alert, such as a button tap, arrives through onClose. Routing
    // it to closeAlert keeps alertUp in step with the alert; without it the flag would stay true
    // after a tap.
    FakeMainRoomView() {
        alert.onClose = [this] { closeAlert(); };
    }
    app::AlertView* alertView() const override { return &alert; }
    // The flag is raised before the real alert opens, and closeAlert lowers it before the real one
    // closes.
    void openAlert() override {
        alertUp = true;
        alert.open();
    }
    void closeAlert() override {
        alertUp = false;
        alert.close();
    }
    void initCountIngView() override { countIng = true; }
    // Dropping the seconds to -1 lets a test tell a closed countdown from one that still carries
    // an old value.
    void closeCountIngView() override {
        countIng = false;
        seconds = -1;
    }
    void upDataCountIng(int s) override { seconds = s; }
    bool countIngShown() const override { return countIng; }

    // Stands in for a finger on the button by emitting the signal declared on the interface.
    void tapBackToTeacher() { emit notices.backToTeacherTapped(); }

    QString background, teacherLabel, state = QStringLiteral("ver"), content;
    bool teacherButton = false, alertUp = false, countIng = false, topBarShown = true;
    // -1 means no seconds have been passed on since the countdown was last closed or since the
    // start; 0 would look like a real value.
    int fileId = 0, seconds = -1;
    // Mutable because the const alertView() has to give out a non-const pointer to it.
    mutable app::AlertView alert;
};

// Fills the LanguageUtil singleton with just the texts these tests compare. The alert codes map to
// them by id: code 2 shows id 6, code 4 id 8, code 1 id 9, code 8 id 10, code 16 id 11 and code 32
// id 23. Id 200 is the label of the button back to the teacher's page.
void loadTexts() {
    QDomDocument lan;
    lan.setContent(QStringLiteral(
        R"(<language><content id="6" str="确定"/><content id="8" str="取消"/><content id="9" str="关闭"/>
           <content id="10" str="同意"/><content id="11" str="拒绝"/><content id="23" str="否"/>
           <content id="200" str="返回讲解页"/></language>)"));
    LanguageUtil::getInstance().initData(lan);
}

class MainRoomMediatorTest : public testing::Test {
protected:
    // The services are mapped under their interfaces before the mediator gets the injector, while
    // the fixture keeps the concrete types so that tests can call report() and deliver().
    MainRoomMediatorTest() {
        loadTexts();
        injector.mapValue<platform::IScreenOrientation>(orientation);
        injector.mapValue<platform::ISwipeGestures>(swipes);
        swipes->setGestureInputMode(true);
        // Records swipe events in the order they pass over the bus, whether the mediator or the
        // test itself dispatched them.
        for (const QString& t : {MainViewEvent::SWIPE_LEFT, MainViewEvent::SWIPE_RIGHT,
                                 MainViewEvent::SWIPE_UP, MainViewEvent::SWIPE_DOWN})
            bus.addEventListener(t, [this](const fw::Event& e) { heard << e.type(); });
    }
    // Unregisters while the bus, the services and the view still exist; the members are destroyed
    // after this body.
    ~MainRoomMediatorTest() override { mediator.remove(); }

    // `created` puts the alert view in a scene, as showing it once would.
    void registerMediator(bool created = true) {
        // The context comes first, so that the injector and the bus are there when registration
        // starts.
        mediator.attachContext(&injector, &bus);
        mediator.registerWith(&view);
        if (created) view.alert.setParentItem(window.contentItem());
    }
    // Keeps order and repeats, so an event raised twice or in the wrong order makes a comparison
    // fail.
    QStringList heardOf(const QStringList& types) const {
        QStringList out;
        for (const QString& t : heard)
            if (types.contains(t)) out << t;
        return out;
    }
    // Raises an alert the way any part of the client would, through the bus. The returned pointer
    // lets a test watch the lifetime of the request; when it is ignored, the fixture holds no
    // reference to the request.
    AlertVOPtr open(QList<AlertBtnVO> buttons, const QString& title = QStringLiteral("T")) {
        auto vo = std::make_shared<AlertVO>();
        vo->title = title;
        vo->depictStr = QStringLiteral("D");
        vo->typeArr = std::move(buttons);
        bus.dispatchEvent(AlertEvent(AlertEvent::OPEN, vo));
        return vo;
    }
    app::AlertView& alert() { return view.alert; }

    fw::EventDispatcher bus;
    // Takes the address of the bus, so the bus has to be declared above it.
    fw::Injector injector{&bus};
    std::shared_ptr<platform::ScreenOrientation> orientation =
        std::make_shared<platform::ScreenOrientation>();
    std::shared_ptr<platform::SwipeGestures> swipes = std::make_shared<platform::SwipeGestures>();
    QQuickWindow window;
    FakeMainRoomView view;
    // Declared after the view, the window and the services, and therefore destroyed before them.
    app::MainRoomMediator mediator;
    QStringList heard;
};

// The start orientation is reported before registration and the changes after it. The notices list
// is the full expected sequence of isRotation values, true for landscape, including the one sent
// at registration.
struct RotationCase {
    const char* name;
    Orientation start;
    QList<Orientation> changes;
    bool toggleChatFirst;
    QString state;
    QList<bool> notices;
    friend void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.name; }
};

// Joins the shared fixture with a parameter, so the rows run with the same setup as the plain
// tests.
class MainRoomRotation : public MainRoomMediatorTest, public testing::WithParamInterface<RotationCase> {};

TEST_P(MainRoomRotation, TheStateFollowsTheOrientationAndEachChangeIsAnnounced) {
    const auto& c = GetParam();
    // Reported before the mediator exists for the bus, so the first layout must come from reading
    // the current orientation and not from a change.
    orientation->report(c.start);
    QList<bool> notices;
    // Must listen before registration: the row that starts upright and changes nothing still
    // expects one false notice.
    bus.addEventListener(ScreenRotationStatusEvent::ISROTATION, [&](const fw::Event& e) {
        notices << static_cast<const ScreenRotationStatusEvent&>(e).isRotation;
    });
    registerMediator();
    if (c.toggleChatFirst)
        bus.dispatchEvent(TopStatusContainerEvent(TopStatusContainerEvent::SHOW_OR_HIDE_CHAT_CLICK));
    for (Orientation o : c.changes)
        orientation->report(o);
    EXPECT_EQ(view.state, c.state);
    EXPECT_EQ(notices, c.notices);
}

// In the row that goes from the open panel to the other side, RotatedLeft gives "hor" and a true
// notice, the toggle gives "hChat" without a notice, and RotatedRight gives "hor" with a second
// true. A turn between two landscape sides is thus announced too, and it resets the chat panel.
INSTANTIATE_TEST_SUITE_P(
    All, MainRoomRotation,
    testing::Values(
        RotationCase{"upright starts vertical", Orientation::Default, {}, false, "ver", {false}},
        RotationCase{"landscape starts with the chat out of sight",
                     Orientation::RotatedRight,
                     {},
                     false,
                     "hor",
                     {true}},
        RotationCase{"the chat toggle opens the panel in landscape",
                     Orientation::RotatedLeft,
                     {},
                     true,
                     "hChat",
                     {true}},
        RotationCase{
            "the chat toggle in portrait does nothing", Orientation::Default, {}, true, "ver", {false}},
        RotationCase{"from the open panel to the other landscape side closes it",
                     Orientation::RotatedLeft,
                     {Orientation::RotatedRight},
                     true,
                     "hor",
                     {true, true}},
        RotationCase{"upside down is portrait",
                     Orientation::RotatedLeft,
                     {Orientation::UpsideDown},
                     false,
                     "ver",
                     {true, false}},
        RotationCase{"an unknown orientation is portrait",
                     Orientation::RotatedLeft,
                     {Orientation::Unknown},
                     false,
                     "ver",
                     {true, false}}));

TEST_F(MainRoomMediatorTest, AChangeAsksThePlatformForThatOrientationAndUnknownForUpright) {
    registerMediator();
    // A sideways report is requested back unchanged, while Unknown is turned into Default before
    // the platform is asked.
    orientation->report(Orientation::RotatedRight);
    EXPECT_EQ(orientation->requested(), Orientation::RotatedRight);
    orientation->report(Orientation::Unknown);
    EXPECT_EQ(orientation->requested(), Orientation::Default);
}

struct TabCase {
    int tab;
    QString content;
};

TEST_F(MainRoomMediatorTest, TheTabPicksTheContentAndOtherValuesKeepIt) {
    registerMediator();
    // The rows build on each other. Tabs 3 and 7 come right after 2, so "paint" there means the
    // content was left alone; the closing 0 shows that an unknown tab does not block later
    // switches.
    const TabCase cases[] = {{0, "file"},  {1, "video"}, {2, "paint"},
                             {3, "paint"}, {7, "paint"}, {0, "file"}};
    for (const auto& c : cases) {
        bus.dispatchEvent(MainViewEvent(MainViewEvent::CHANGE_VIEWS_VISIBLE, c.tab));
        EXPECT_EQ(view.content, c.content) << "tab " << c.tab;
    }
    // The content is "file" at this point, and the value 9 is not a known tab, so the switch to
    // video must come from the event type alone.
    bus.dispatchEvent(MainViewEvent(MainViewEvent::SHOW_VIDEO_VIEW, 9));
    EXPECT_EQ(view.content, "video");
}

TEST_F(MainRoomMediatorTest, TheBackgroundUpdateSetsThePictureAndTheButtonLabel) {
    registerMediator();
    // The setting is static, so its old value is put back at the end. The checks in between are
    // EXPECTs, which carry on after a failure and let the restore run.
    const QString kept = ClientConfig::bg;
    ClientConfig::bg = QStringLiteral("assets/image/bg.jpg");
    // The picture is taken from ClientConfig::bg and not from the event, whose text is
    // deliberately something else.
    bus.dispatchEvent(MainViewEvent(MainViewEvent::UPDATE_BG, QStringLiteral("ignored")));
    EXPECT_TRUE(view.background.startsWith("file:///")) << view.background.toStdString();
    EXPECT_TRUE(view.background.endsWith("/image/bg.jpg")) << "from the assets folder";
    // A path that does not resolve inside the assets folder yields an empty background, which also
    // replaces the picture set just before.
    ClientConfig::bg = QStringLiteral("file:///etc/passwd");
    bus.dispatchEvent(MainViewEvent(MainViewEvent::UPDATE_BG));
    EXPECT_EQ(view.background, QString()) << "no picture from outside the assets folder";
    EXPECT_EQ(view.teacherLabel, QStringLiteral("返回讲解页"));
    ClientConfig::bg = kept;
}

// The offsets are directions: negative x is left, positive x is right, negative y is up and
// positive y is down.
struct SwipeCase {
    const char* name;
    int x, y;
    QStringList raised;
    friend void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }
};

class MainRoomSwipe : public MainRoomMediatorTest, public testing::WithParamInterface<SwipeCase> {};

TEST_P(MainRoomSwipe, ASwipeRaisesItsEventsHorizontalFirstAndShowsTheButton) {
    const auto& c = GetParam();
    registerMediator();
    // Static and possibly left true by an earlier test, so it is lowered first to prove that this
    // swipe raises it.
    AppConfig::switchPptEndCancelClick = false;
    bool later = false;
    // Added after the mediator's own listener. It stays unreached because the mediator marks the
    // swipe as consumed and delivery stops there.
    swipes->addSwipeListener([&](platform::ISwipeGestures::Swipe&) { later = true; });
    EXPECT_TRUE(swipes->deliver(c.x, c.y)) << "consumed";
    EXPECT_FALSE(later);
    EXPECT_EQ(heardOf({MainViewEvent::SWIPE_LEFT, MainViewEvent::SWIPE_RIGHT, MainViewEvent::SWIPE_UP,
                       MainViewEvent::SWIPE_DOWN}),
              c.raised);
    EXPECT_TRUE(AppConfig::switchPptEndCancelClick);
    EXPECT_TRUE(view.teacherButton);
    EXPECT_EQ(view.state, QStringLiteral("ver")) << "a swipe never changes the layout";
}

// The diagonal row (-1, 1) moves on both axes and must give two events, SWIPE_LEFT and then
// SWIPE_DOWN.
INSTANTIATE_TEST_SUITE_P(
    All, MainRoomSwipe,
    testing::Values(SwipeCase{"right", 1, 0, {MainViewEvent::SWIPE_RIGHT}},
                    SwipeCase{"left", -1, 0, {MainViewEvent::SWIPE_LEFT}},
                    SwipeCase{"down", 0, 1, {MainViewEvent::SWIPE_DOWN}},
                    SwipeCase{"up", 0, -1, {MainViewEvent::SWIPE_UP}},
                    SwipeCase{"diagonal", -1, 1, {MainViewEvent::SWIPE_LEFT, MainViewEvent::SWIPE_DOWN}}));

TEST_F(MainRoomMediatorTest, SwipesAreDroppedWithoutATraceWhileTheSpinnerShows) {
    registerMediator();
    AppConfig::switchPptEndCancelClick = false;
    // Tells the mediator that the spinner is up. The swipe below is still consumed, so it does not
    // fall through to other listeners, but it raises no event and leaves the flag and the button
    // alone.
    bus.dispatchEvent(WaitingViewEvent(WaitingViewEvent::TELL_OTHER_SHOW));
    EXPECT_TRUE(swipes->deliver(1, 0));
    EXPECT_TRUE(heardOf({MainViewEvent::SWIPE_RIGHT}).isEmpty());
    EXPECT_FALSE(AppConfig::switchPptEndCancelClick);
    EXPECT_FALSE(view.teacherButton);

    bus.dispatchEvent(WaitingViewEvent(WaitingViewEvent::TELL_OTHER_CLOSE));
    // Exactly one event may be heard now; a swipe that had been queued during the spinner would
    // make it two.
    swipes->deliver(1, 0);
    EXPECT_EQ(heardOf({MainViewEvent::SWIPE_RIGHT}), QStringList{MainViewEvent::SWIPE_RIGHT});
}

TEST_F(MainRoomMediatorTest, TheButtonHidesOnlyForPagesOfTheShownDocument) {
    registerMediator();
    view.fileId = 42;
    // Puts the event straight on the bus, since it is the event that shows the button, whichever
    // source it has.
    auto swipe = [&] { bus.dispatchEvent(MainViewEvent(MainViewEvent::SWIPE_LEFT)); };
    struct Case {
        const char* name;
        std::function<void()> raise;
        bool visibleAfter;
    };
    // The page is set apart from the constructor because it decides the outcome: page 0 of
    // document 42 hides the button, while page -1 of the same document keeps it.
    auto sync = [&](int id, int page) {
        SwfFileEvent e(SwfFileEvent::SYNC, id);
        e.page = page;
        bus.dispatchEvent(e);
    };
    auto pageNum = [&](int id) {
        FileModelUpdatePageNumEvent e(FileModelUpdatePageNumEvent::UPDATE_PAGE_NUM);
        e.fileId = id;
        bus.dispatchEvent(e);
    };
    // Three kinds of event report a page, and each is tried with the shown document 42 and with a
    // foreign id.
    const Case cases[] = {
        {"sync of the shown document", [&] { sync(42, 0); }, false},
        {"sync at page -1", [&] { sync(42, -1); }, true},
        {"sync of another document", [&] { sync(7, 3); }, true},
        {"page change of the shown document",
         [&] { bus.dispatchEvent(SwfFileEvent(SwfFileEvent::PAGE_CHANGE, 42)); }, false},
        {"page change of another", [&] { bus.dispatchEvent(SwfFileEvent(SwfFileEvent::PAGE_CHANGE, 7)); },
         true},
        {"file model page of the shown document", [&] { pageNum(42); }, false},
        {"file model page of another", [&] { pageNum(8); }, true},
    };
    for (const auto& c : cases) {
        // Shows the button anew for each row; otherwise one hidden by the row before would pass
        // for a hit.
        swipe();
        ASSERT_TRUE(view.teacherButton);
        c.raise();
        EXPECT_EQ(view.teacherButton, c.visibleAfter) << c.name;
    }
}

TEST_F(MainRoomMediatorTest, ATapOnTheButtonHidesItAndAsksForTheTeachersPage) {
    registerMediator();
    view.fileId = 42;
    // Starts at 0, which differs from the document id, so 42 can only come from the event.
    int asked = 0;
    bus.addEventListener(FilePlayerEvent::TEACHER_BTN_CLICK,
                         [&](const fw::Event& e) { asked = static_cast<const FilePlayerEvent&>(e).fileId; });
    bus.dispatchEvent(MainViewEvent(MainViewEvent::SWIPE_UP));
    // Goes through the view's signal. The mediator then hides the button and asks with the id it
    // reads from documentFileId().
    view.tapBackToTeacher();
    EXPECT_FALSE(view.teacherButton);
    EXPECT_EQ(asked, 42);
}

// The rows use status 1 for running, 2 for paused and 3 for closed. The expected values describe
// the view after the last update, not after each one.
struct CountCase {
    const char* name;
    QList<std::pair<int, int>> updates; // second, status
    bool shown;
    int seconds;
    friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
};

class MainRoomCountdown : public MainRoomMediatorTest, public testing::WithParamInterface<CountCase> {};

TEST_P(MainRoomCountdown, UpdatesShowHoldOrClose) {
    const auto& c = GetParam();
    registerMediator();
    for (auto [second, status] : c.updates) {
        // The event type is the same for all updates, even a closing one; the second and the
        // status alone decide what happens.
        LibCountDownIngEvent e(LibCountDownIngEvent::OPEN_COUNT_ING);
        e.second = second;
        e.status = status;
        bus.dispatchEvent(e);
    }
    EXPECT_EQ(view.countIng, c.shown);
    EXPECT_EQ(view.seconds, c.seconds);
}

// With {30, 1} and then {29, 2} the view stays at 30, because a pause does not pass its own second
// on. {0, 1} closes although its status says running, so zero outranks the status.
INSTANTIATE_TEST_SUITE_P(
    All, MainRoomCountdown,
    testing::Values(CountCase{"running shows the seconds", {{30, 1}}, true, 30},
                    CountCase{"a pause keeps the last value", {{30, 1}, {29, 2}}, true, 30},
                    CountCase{"a pause first shows it without a value", {{20, 2}}, true, -1},
                    CountCase{"close with seconds left", {{30, 1}, {12, 3}}, false, -1},
                    CountCase{"close first leaves nothing", {{12, 3}}, false, -1},
                    CountCase{"zero closes", {{30, 1}, {0, 1}}, false, -1},
                    CountCase{"zero with nothing shown", {{0, 1}}, false, -1}));

// The alert: one view for the run, filled by each request.

struct LabelCase {
    // Slot 2 holds the first button and slot 1 the second. The shares are parts of the row's
    // width: 0.5 each for two buttons, 1 and 0 for a single one.
    const char* name;
    QList<int> codes;
    QString btn2, btn1;
    double share2, share1;
    bool divider;
    friend void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }
};

class MainRoomAlertLabels : public MainRoomMediatorTest, public testing::WithParamInterface<LabelCase> {};

TEST_P(MainRoomAlertLabels, LabelsSlotsByCode) {
    const auto& c = GetParam();
    registerMediator();
    // Gives the alert the size of a portrait screen before any request fills it.
    alert().setSize({540, 960});
    QList<AlertBtnVO> buttons;
    for (int code : c.codes)
        buttons.append(AlertBtnVO(code));
    // Leaves two labels and two half shares behind, so the single-button rows prove that the old
    // second slot is cleared.
    open({AlertBtnVO(2), AlertBtnVO(4)}); // an earlier two-button alert
    open(buttons, QStringLiteral("标题"));
    ASSERT_TRUE(view.alertUp);
    EXPECT_EQ(alert().title(), QStringLiteral("标题"));
    EXPECT_EQ(alert().btn2(), c.btn2);
    EXPECT_EQ(alert().btn1(), c.btn1);
    EXPECT_EQ(alert().btnGroup2Share(), c.share2);
    EXPECT_EQ(alert().btnGroup1Share(), c.share1);
    EXPECT_EQ(alert().dividerVisible(), c.divider);
}

// Code 64 has no text, yet its button still takes the whole row and can be tapped.
INSTANTIATE_TEST_SUITE_P(
    All, MainRoomAlertLabels,
    testing::Values(LabelCase{"confirm and cancel", {2, 4}, "确定", "取消", 0.5, 0.5, true},
                    LabelCase{"close alone takes the row", {1}, "关闭", "", 1, 0, false},
                    LabelCase{"agree and refuse", {8, 16}, "同意", "拒绝", 0.5, 0.5, true},
                    LabelCase{"no alone", {32}, "否", "", 1, 0, false},
                    LabelCase{"a code without a label shows an empty one", {64}, "", "", 1, 0, false}));

TEST_F(MainRoomMediatorTest, ASlotRunsTheActionOfTheButtonItShowsThenCloses) {
    registerMediator();
    QStringList trace;
    // The action notes whether the alert is still up when it runs, which fixes the order: action
    // first, close second.
    open({AlertBtnVO(AlertConstants::BUTTON_CONFIRM,
                     [&] { trace << (view.alertUp ? "confirm while up" : "late"); }),
          AlertBtnVO(AlertConstants::BUTTON_CANCEL, [&] { trace << "cancel"; })});
    alert().tapSlot(2);
    EXPECT_EQ(trace, QStringList{"confirm while up"});
    EXPECT_FALSE(view.alertUp);

    open({AlertBtnVO(AlertConstants::BUTTON_CONFIRM, [&] { trace << "confirm"; }),
          AlertBtnVO(AlertConstants::BUTTON_CANCEL, [&] { trace << "cancel"; })});
    // Slot 1 belongs to the second button, so "cancel" is added and the confirm action stays
    // silent.
    alert().tapSlot(1);
    EXPECT_EQ(trace, (QStringList{"confirm while up", "cancel"}));

    open({AlertBtnVO(AlertConstants::NO_BUTTON)}); // no action: the tap only closes
    alert().tapSlot(2);
    EXPECT_FALSE(view.alertUp);
    // Neither this tap nor the one before may add to the trace, which stays at two entries.
    alert().tapSlot(2); // nothing is up any more
    EXPECT_EQ(trace.size(), 2);
}

TEST_F(MainRoomMediatorTest, ANewerRequestReplacesTheAlertAndRemoveClosesIt) {
    registerMediator();
    int first = 0, second = 0;
    open({AlertBtnVO(AlertConstants::BUTTON_CONFIRM, [&] { ++first; })}, QStringLiteral("one"));
    // Replaces the open alert without a close in between. The action of the first request must be
    // dropped with it and not run.
    open({AlertBtnVO(AlertConstants::BUTTON_CONFIRM, [&] { ++second; }),
          AlertBtnVO(AlertConstants::BUTTON_CANCEL)},
         QStringLiteral("two"));
    EXPECT_EQ(alert().title(), QStringLiteral("two"));
    alert().tapSlot(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    open({AlertBtnVO(AlertConstants::BUTTON_CONFIRM, [&] { ++first; })});
    // Closing by event runs no action, and the tap after it finds none left to run.
    bus.dispatchEvent(AlertEvent(AlertEvent::CLOSE));
    EXPECT_FALSE(view.alertUp);
    alert().tapSlot(2);
    EXPECT_EQ(first, 0) << "a removed alert's buttons do nothing";
    bus.dispatchEvent(AlertEvent(AlertEvent::CLOSE)); // none up: nothing happens
    EXPECT_FALSE(view.alertUp);
}

TEST_F(MainRoomMediatorTest, AnActionThatOpensAnotherAlertKeepsItUp) {
    registerMediator();
    // The action raises a new alert while the tap is still being handled. The close that normally
    // follows an action must then be skipped, or it would take down the new alert.
    open({AlertBtnVO(AlertConstants::BUTTON_CONFIRM,
                     [&] { open({AlertBtnVO(AlertConstants::BUTTON_CLOSE)}, "next"); })});
    alert().tapSlot(2);
    EXPECT_TRUE(view.alertUp);
    EXPECT_EQ(alert().title(), QStringLiteral("next"));
}

TEST_F(MainRoomMediatorTest, OtherButtonCountsKeepTheRowAndHoldTheAlertOnlyWhileUp) {
    registerMediator();
    open({AlertBtnVO(AlertConstants::BUTTON_CONFIRM), AlertBtnVO(AlertConstants::BUTTON_CANCEL)});
    // Counts runs of any of the three actions, so the tap below has to run exactly one.
    int runs = 0;
    // Keeps a weak pointer only: the shared one returned by open() dies with this statement, and
    // what keeps the request alive is the code under test.
    std::weak_ptr<AlertVO> held = open(
        {AlertBtnVO(1, [&] { ++runs; }), AlertBtnVO(2, [&] { ++runs; }), AlertBtnVO(4, [&] { ++runs; })});
    // Three buttons do not fit the two slots, so the labels of the earlier alert remain, although
    // the first button now has code 1 and not 2.
    EXPECT_EQ(alert().btn2(), QStringLiteral("确定"));
    EXPECT_EQ(alert().btn1(), QStringLiteral("取消"));
    alert().tapSlot(2);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(view.alertUp);
    EXPECT_TRUE(held.expired()) << "a closed alert lets its raiser go";

    // An empty list still opens the alert, and a tap closes it with no action to run.
    open({});
    EXPECT_TRUE(view.alertUp);
    alert().tapSlot(2);
    EXPECT_FALSE(view.alertUp);
}

TEST_F(MainRoomMediatorTest, ARequestBeforeTheAlertIsCreatedGetsItsButtonsOnCreation) {
    // Leaves the alert without a parent item, as it is before it has been shown for the first
    // time.
    registerMediator(false);
    open({AlertBtnVO(AlertConstants::BUTTON_CONFIRM)});
    EXPECT_FALSE(alert().buttonsApplied()) << "not in a scene yet";
    // Entering the scene is what applies the buttons that the request left waiting.
    alert().setParentItem(window.contentItem());
    EXPECT_TRUE(alert().buttonsApplied());
    EXPECT_EQ(alert().btn2(), QStringLiteral("确定"));
}

} // namespace
