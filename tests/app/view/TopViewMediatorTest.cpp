/*
 * Tests the top bar's mediator between a fake bar and a real event bus, with a hand-advanced
 * clock. Meeting and room events go in and end as state in the fake; screen taps and the bar's own
 * notices come back out as events, whose short names collect in one list in order. The language
 * texts and the swipe flag in AppConfig are shared by the whole process, so SetUp fills the texts
 * and the flag is reset around every test.
 */
#include "app/view/TopViewMediator.h"
#include "app/AppConfig.h"
#include "app/event/TopViewEvent.h"
#include "app/view/ITopView.h"
#include "framework/EventDispatcher.h"
#include "framework/Injector.h"
#include "lib/events/MeetingEvent.h"
#include "lib/events/RoomModelEvent.h"
#include "lib/events/RootEvent.h"
#include "lib/events/TopStatusContainerEvent.h"
#include "lib/utils/LanguageUtil.h"
#include "platform/ManualTimerService.h"

#include <QDomDocument>
#include <gtest/gtest.h>
#include <vector>

using namespace vexa;
using lib::TopStatusContainerEvent;

namespace {

// Keeps the last value of each setter, but the whole sequence of slides. A slide does not change
// the opacity here, so tests set it by hand to play the fade.
class FakeTopView : public app::ITopView {
public:
    int roomId() const override { return roomId_; }
    void setRoomId(int id) override { roomId_ = id; }
    void setTitle(const QString& text) override { title = text; }
    void showStartStatus() override { icon = "start"; }
    void showNobeginStatus() override { icon = "notbeginning"; }
    void showEndStatus() override { icon = "end"; }
    void exitGroup() override { group = false; }
    void showGroupCombox() override { group = true; }
    void updateGroupList(const QList<int>& ids, const QStringList& l) override {
        roomIds = ids;
        labels = l;
        // A new list starts at its first entry, or at -1 when it is empty.
        selected = ids.isEmpty() ? -1 : 0;
    }
    void selectOneGroup(int id) override {
        // An id that is not in the list leaves the selection as it was.
        if (roomIds.contains(id)) selected = int(roomIds.indexOf(id));
    }
    void enabledGroupCombox(bool e) override { enabled = e; }
    // Any opacity above zero counts, so a bar halfway through its fade is still showing.
    bool isShowing() const override { return opacity > 0; }
    void slide(bool show) override { slides << show; }

    int roomId_ = 0;
    QString title, icon;
    bool group = false, enabled = true;
    QList<int> roomIds;
    QStringList labels;
    int selected = -1;
    double opacity = 1;
    QList<bool> slides;
};

lib::RoomVOPtr roomOf(int id, const QString& name) {
    auto r = std::make_shared<lib::RoomVO>();
    r->roomId = id;
    r->roomName = name;
    return r;
}

class TopBar : public testing::Test {
protected:
    void SetUp() override {
        QDomDocument texts;
        // Text 325 labels the main room; text 3251 is the suffix for the other rooms and brings
        // its own two leading spaces.
        texts.setContent(QStringLiteral("<language><content id=\"325\" str=\"主教室\"/>"
                                        "<content id=\"3251\" str=\"  组\"/></language>"));
        lib::LanguageUtil::getInstance().initData(texts);
        injector.mapValue<platform::ITimerService>(clock);
        mediator.attachContext(&injector, &bus);
        mediator.registerWith(&view);
        for (const QString& t :
             {TopStatusContainerEvent::SHOW_TOPVIEW, TopStatusContainerEvent::HIDE_TOPVIEW,
              TopStatusContainerEvent::AUTO_HIDE_POPUP, lib::RootEvent::SOFTKEYBOARD,
              TopStatusContainerEvent::CHANGE_ROOM_CLICK, app::TopViewEvent::LOGOUT_BTN_CLICK})
            bus.addEventListener(t, [this](const fw::Event& e) { raised << e.type().section('.', -1); });
        app::AppConfig::switchPptEndCancelClick = false;
    }
    void TearDown() override { app::AppConfig::switchPptEndCancelClick = false; }
    // Sends a phase change for room 2, which thereby becomes the bar's own room in these tests.
    void phase(int status, const QString& label = QStringLiteral("t")) {
        lib::MeetingEvent e(lib::MeetingEvent::MEETING_MODE_CHANGE);
        e.roomId = 2;
        e.statusvo = std::make_shared<lib::TopStatusVO>();
        e.statusvo->status = status;
        e.statusvo->label = label;
        bus.dispatchEvent(e);
    }
    void rooms(const QList<lib::RoomVOPtr>& list) {
        lib::RoomModelEvent e(lib::RoomModelEvent::UPDATE_ROOM_LIST);
        e.rooms = list;
        bus.dispatchEvent(e);
    }

    fw::EventDispatcher bus;
    fw::Injector injector{&bus};
    // Held here as well as mapped in the injector, so tests advance the very clock the mediator is
    // given.
    std::shared_ptr<platform::ManualTimerService> clock = std::make_shared<platform::ManualTimerService>();
    FakeTopView view;
    app::TopViewMediator mediator;
    QStringList raised;
};

struct PhaseCase {
    const char* name;
    // Sent in this order; the label of the last one must end up as the title.
    std::vector<int> phases;
    // An empty text means that no phase in the sequence has set an icon.
    const char* icon;
    bool group;
};

// TopBar is already a testing::Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class TopBarPhase : public TopBar, public testing::WithParamInterface<PhaseCase> {};

TEST_P(TopBarPhase, IconAndDropDownFollowThePhase) {
    const PhaseCase& c = GetParam();
    for (int p : c.phases)
        phase(p, QStringLiteral("label %1").arg(p));
    EXPECT_EQ(view.icon, QString::fromUtf8(c.icon)) << c.name;
    EXPECT_EQ(view.group, c.group) << c.name;
    EXPECT_EQ(view.title, QStringLiteral("label %1").arg(c.phases.back())) << c.name;
    EXPECT_EQ(view.roomId(), 2);
}

// Phase 103 opens the drop-down and leaves the icon alone, hence start after 102 but no icon in
// the last row. Phase 105 also keeps the icon it finds, end after 104 and start after 102. Phase 7
// touches neither icon nor drop-down, though its label still becomes the title.
INSTANTIATE_TEST_SUITE_P(
    All, TopBarPhase,
    testing::Values(PhaseCase{"not begun", {101}, "notbeginning", false},
                    PhaseCase{"on", {102}, "start", false}, PhaseCase{"groups", {102, 103}, "start", true},
                    PhaseCase{"break", {104}, "end", false},
                    PhaseCase{"ended after a break keeps the end icon", {104, 105}, "end", false},
                    PhaseCase{"ended after the lesson keeps the start icon", {102, 105}, "start", false},
                    PhaseCase{"an unknown phase changes nothing", {103, 7}, "", true}));

TEST_F(TopBar, TheGroupListIsSortedByNameWithTheMainRoomLabelledAndEachSuffixOnce) {
    phase(103);
    const auto list =
        QList<lib::RoomVOPtr>{roomOf(3, "B"), roomOf(1, "Main"), roomOf(2, "a"), roomOf(4, "C")};
    // Sorting ignores case: a, B, C, Main gives the ids 2, 3, 4, 1, where a case-sensitive order
    // would put a last.
    rooms(list);
    rooms(list); // the same records again
    EXPECT_EQ(view.roomIds, QList<int>({2, 3, 4, 1}));
    // Were the suffix written into the records, the second pass would add it again, as in "a  组
    // 组".
    EXPECT_EQ(view.labels, QStringList({"a  组", "B  组", "C  组", "主教室"}));
    EXPECT_EQ(list[0]->roomName, QStringLiteral("B")) << "the records keep their names";
    EXPECT_EQ(view.selected, 0) << "own room 2 selected";
    view.roomIds.clear();
    phase(103);
    lib::TopStatusContainerEvent off(TopStatusContainerEvent::UPDATE_GROUP_BTN);
    // Without the right to change rooms the drop-down is disabled.
    off.changeRoomAuth = false;
    bus.dispatchEvent(off);
    EXPECT_FALSE(view.enabled);
}

TEST_F(TopBar, ChoosingARoomAndTheQuitButtonGoToTheirCommands) {
    // The list must arrive first: the bar's notice carries just an id, and the mediator finds the
    // record for it here.
    rooms({roomOf(1, "Main"), roomOf(2, "a")});
    lib::RoomVOPtr chosen;
    bus.addEventListener(TopStatusContainerEvent::CHANGE_ROOM_CLICK, [&](const fw::Event& e) {
        chosen = static_cast<const TopStatusContainerEvent&>(e).roomVO;
    });
    emit view.notices.roomChosen(2);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->roomId, 2);
    emit view.notices.quitTapped();
    EXPECT_EQ(raised, QStringList({"changeRoomClick", "logoutBtnClick"}));
}

TEST_F(TopBar, TheTapToggleHidesShowsAndHidesItselfAfterFiveSeconds) {
    mediator.screenTap(); // shown at start: the first tap hides it
    EXPECT_EQ(view.slides, QList<bool>({false}));
    EXPECT_EQ(raised, QStringList({"hideTopview", "softkeyBoard"}));
    view.opacity = 0.4; // fading out: still counts as shown
    mediator.screenTap();
    EXPECT_EQ(view.slides.last(), false);
    // Plays the end of the fade-out, so the next tap finds the bar hidden and shows it.
    view.opacity = 0;
    raised.clear();
    mediator.screenTap();
    EXPECT_EQ(view.slides.last(), true);
    EXPECT_EQ(raised, QStringList({"showTopview", "softkeyBoard"}));
    view.opacity = 1;
    raised.clear();
    // One millisecond short of the limit, then the last one: this pins the delay to exactly 5000.
    clock->advance(4999);
    EXPECT_TRUE(raised.isEmpty());
    clock->advance(1);
    // The automatic hide raises what a hiding tap raises, plus autoHidePopup.
    EXPECT_EQ(raised, QStringList({"hideTopview", "softkeyBoard", "autoHidePopup"}));
}

TEST_F(TopBar, ATapThatEndsASwipeIsIgnoredAndTheAutoHideThenOnlyFoldsTheFan) {
    // The flag marks the coming tap as the end of a swipe. That tap is swallowed and clears the
    // flag, so the next one works normally.
    app::AppConfig::switchPptEndCancelClick = true;
    mediator.screenTap();
    EXPECT_TRUE(view.slides.isEmpty());
    EXPECT_TRUE(raised.isEmpty()) << "not even the keyboard";
    EXPECT_FALSE(app::AppConfig::switchPptEndCancelClick);

    mediator.screenTap(); // hides
    view.opacity = 0;
    mediator.screenTap(); // shows, the clock runs
    view.opacity = 1;
    raised.clear();
    // Set again just before the timer fires, which holds the bar in place for that run.
    app::AppConfig::switchPptEndCancelClick = true;
    clock->advance(5000);
    EXPECT_EQ(raised, QStringList({"autoHidePopup"})) << "the bar stays, the fan folds";
    // The hide and the show by the two taps; the timer added no third slide.
    EXPECT_EQ(view.slides.size(), 2);
    // The timer is not started again after it has fired.
    EXPECT_EQ(clock->pendingCount(), 0);
}

} // namespace
