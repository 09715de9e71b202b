/*
 * Runs the menu mediator against a real menu view: a test raises events on the context's bus or
 * taps the view, then reads the view's state and the events the recorder heard. start() must come
 * first, because it signs the user in, attaches the mediator and gives it the view. The audio,
 * raise-hand and marking taps also need updateBg(), since nothing answers them earlier. Tests
 * share no state through the fixture, which is built anew for each one; the static chat setting in
 * ClientConfig is the exception and is put back by the test that changes it.
 */
#include "app/view/MenuMediator.h"
#include "app/view/MenuView.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/ChatInputPanelEvent.h"
#include "lib/events/ChatOutPanelEvent.h"
#include "lib/events/LogoutEvent.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/MenuViewEvent.h"
#include "lib/events/MessageEvent.h"
#include "lib/events/NetStreamEvent.h"
#include "lib/events/ScreenRotationStatusEvent.h"
#include "lib/events/TopStatusContainerEvent.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/events/UserEvent.h"
#include "lib/events/UserModelHandsUpEvent.h"
#include "lib/events/VideoViewEvent.h"
#include "lib/model/Stream.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/StreamUtil.h"
#include "platform/display/ScreenOrientation.h"
#include "support/JoinRoadContext.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace vexa;
using namespace vexa::lib;
using Orientation = platform::IScreenOrientation::Orientation;

namespace {

// The real menu view, without its look: its face is plain C++.
class MenuMediatorTest : public testing::Test {
protected:
    // The orientation is mapped before start() attaches the mediator, so it can be found in the
    // injector from then on. The recorder subscribes here too, ahead of the mediator, and is given
    // the six types that the tests ask about through count() and last().
    void SetUp() override {
        ctx.injector.mapValue<platform::IScreenOrientation>(orientation);
        heard = std::make_unique<test::EventRecorder>(
            ctx.bus,
            QStringList{MenuViewEvent::SOUNDBTN_CLICK, MenuViewEvent::HANDERUPBTN_CLICK,
                        ChatInputPanelEvent::SUBMIT, MenuViewEvent::TEACHER_CAM_CLICK,
                        MenuViewEvent::DOCUMENT_BTN_CLICK, TopStatusContainerEvent::SHOW_OR_HIDE_CHAT_CLICK});
    }
    // The mediator lets go first, while the view and the bus it was given still exist.
    void TearDown() override {
        mediator.remove();
        heard.reset();
    }

    // Signing in comes before attaching, so the mediator meets a context that already has its
    // user. That user is 56, the id that later counts as the own one in the audio events and the
    // stream id. The rotation comes last because its event needs a registered listener.
    void start(int role = UserRoleType::MEMBER, bool landscape = false) {
        ctx.signIn(56, role, 1);
        mediator.attachContext(&ctx.injector, &ctx.bus);
        mediator.registerWith(&view);
        rotate(landscape);
    }
    // The orientation reaches the code by two ways, the injected object and the bus event. Both
    // are set to the same value, object first, so a handler that asks the object during the event
    // finds the new state.
    void rotate(bool landscape) {
        orientation->report(landscape ? Orientation::RotatedLeft : Orientation::Default);
        ctx.bus.dispatchEvent(ScreenRotationStatusEvent(ScreenRotationStatusEvent::ISROTATION, landscape));
    }
    void raise(const fw::Event& e) { ctx.bus.dispatchEvent(e); }
    void updateBg() { raise(MainViewEvent(MainViewEvent::UPDATE_BG)); }
    int count(const QString& type) const { return heard->count(type); }
    template <class E>
    const E* last(const QString& type) const {
        return heard->last<E>(type);
    }
    // The defaults describe the own user with the right to speak. Passing isSelf false makes it
    // another user's event, and auth false makes it one without the right.
    UserEvent self(const QString& type, bool isOn, bool isSelf = true, bool auth = true) {
        UserEvent e(type);
        e.isOn = isOn;
        e.isSelf = isSelf;
        e.hasSpeakAuth = auth;
        return e;
    }

    // Declared first and so destroyed last, after the view, mediator and recorder that work with
    // its injector and bus.
    test::JoinRoadContext ctx;
    std::shared_ptr<platform::ScreenOrientation> orientation =
        std::make_shared<platform::ScreenOrientation>();
    app::MenuView view;
    app::MenuMediator mediator;
    std::unique_ptr<test::EventRecorder> heard;
};

// One role and whether its taps on the microphone, raise-hand and marking buttons should lead to
// events.
struct RoleCase {
    int role;
    bool works;
};

class MenuRoleRule : public MenuMediatorTest, public testing::WithParamInterface<RoleCase> {};

// The early tap has to count 0 for the later sums to mean anything: n is then the result of the
// second tap alone, 1 for a role that works and 0 for one that doesn't. For role 6 the counts go
// 0, then 1; for role 2 they stay 0 and the view also reports the role as disabled.
TEST_P(MenuRoleRule, MicrophoneRaiseHandAndMarkingWorkOnlyForTheirRoles) {
    start(GetParam().role);
    view.tapAudio(); // before the background update nothing handles it
    EXPECT_EQ(count(MenuViewEvent::SOUNDBTN_CLICK), 0);
    updateBg();
    view.tapAudio();
    view.tapHandUp();
    view.tapMark();
    const int n = GetParam().works ? 1 : 0;
    EXPECT_EQ(count(MenuViewEvent::SOUNDBTN_CLICK), n);
    EXPECT_EQ(count(MenuViewEvent::HANDERUPBTN_CLICK), n);
    EXPECT_EQ(count(ChatInputPanelEvent::SUBMIT), n);
    EXPECT_EQ(view.roleEnabled(), GetParam().works);
}

INSTANTIATE_TEST_SUITE_P(All, MenuRoleRule,
                         testing::Values(RoleCase{0, true}, RoleCase{1, true}, RoleCase{6, true},
                                         RoleCase{7, true}, RoleCase{2, false}, RoleCase{3, false},
                                         RoleCase{4, false}, RoleCase{8, false}, RoleCase{9, false}));

// If the second update connected the handlers again, one tap would count 2. The marking counter
// holds the number for the next marking, so it reads 2 after a single tap: the first one used up
// 1.
TEST_F(MenuMediatorTest, ASecondBackgroundUpdateDoesNotDoubleTheButtons) {
    start();
    updateBg();
    updateBg();
    view.tapAudio();
    view.tapMark();
    EXPECT_EQ(count(MenuViewEvent::SOUNDBTN_CLICK), 1);
    EXPECT_EQ(count(ChatInputPanelEvent::SUBMIT), 1);
    EXPECT_EQ(mediator.biaozhuCount(), 2);
}

// No answer from elsewhere is raised between the two raise-hand taps, so the tap itself must flip
// the state: up on the first, down on the second.
TEST_F(MenuMediatorTest, TapsCarryTheFlippedStates) {
    start();
    updateBg();
    view.tapAudio();
    EXPECT_TRUE(last<MenuViewEvent>(MenuViewEvent::SOUNDBTN_CLICK)->isOn);
    view.tapHandUp();
    EXPECT_TRUE(last<MenuViewEvent>(MenuViewEvent::HANDERUPBTN_CLICK)->isHanderUp);
    view.tapHandUp();
    EXPECT_FALSE(last<MenuViewEvent>(MenuViewEvent::HANDERUPBTN_CLICK)->isHanderUp);
}

// The logout resets the number but not the buttons, as the third marking goes out without another
// background update. The texts therefore run #1#, #2#, #1#.
TEST_F(MenuMediatorTest, MarkingsCountFromOneAndStartAgainAfterALogout) {
    start();
    updateBg();
    QStringList texts;
    auto mark = [&] {
        view.tapMark();
        const auto* submit = last<ChatInputPanelEvent>(ChatInputPanelEvent::SUBMIT);
        EXPECT_EQ(submit->chatType, 4);
        texts << submit->chatText;
    };
    mark();
    mark();
    raise(LogoutEvent());
    mark();
    EXPECT_EQ(texts, (QStringList{"#1#", "#2#", "#1#"}));
}

// The two buttons share one place: gaining the right shows the microphone and hides raise-hand,
// losing it does the reverse. The show and hide events then move the raise-hand button on their
// own, without a change of right.
TEST_F(MenuMediatorTest, TheSpeakRightSwapsMicrophoneAndRaiseHandForTheOwnUserOnly) {
    start();
    raise(self(UserEvent::UPDATE_SPEAK_AUTH, true));
    EXPECT_TRUE(view.audioVisible());
    EXPECT_FALSE(view.handUpVisible());
    raise(self(UserEvent::UPDATE_SPEAK_AUTH, false, false)); // another user's
    EXPECT_TRUE(view.audioVisible());
    raise(self(UserEvent::UPDATE_SPEAK_AUTH, false));
    EXPECT_FALSE(view.audioVisible());
    EXPECT_TRUE(view.handUpVisible());
    raise(MenuViewEvent(MenuViewEvent::HIDE_HANDSUP_BTN));
    EXPECT_FALSE(view.handUpVisible());
    raise(MenuViewEvent(MenuViewEvent::SHOW_HANDSUP_BTN));
    EXPECT_TRUE(view.handUpVisible());

    view.setHandUpSelected(true);
    // isSelf keeps its default here, and the selected hand must survive. Only the second event,
    // with isSelf set, lowers it.
    UserModelHandsUpEvent other(UserModelHandsUpEvent::STOP_HANDS_UP);
    raise(other);
    EXPECT_TRUE(view.handUpSelected());
    UserModelHandsUpEvent own(UserModelHandsUpEvent::STOP_HANDS_UP);
    own.isSelf = true;
    raise(own);
    EXPECT_FALSE(view.handUpSelected());
}

// Two conditions must hold together for the lit microphone: speaking is switched on, and the own
// stream publishes with a microphone. The steps break one of them at a time, so each false result
// has a single cause.
TEST_F(MenuMediatorTest, TheMicrophoneShowsOnOnlyOnceTheOwnStreamPublishes) {
    start();
    const auto m = ctx.meeting();
    // Built from the meeting and user 56, so that the error below names the very stream the
    // mediator regards as its own. An error with a different id must change nothing.
    const QString ownAudio = StreamUtil::getStreamId(m->meetingStartTime, m->meetingId, 56, Stream::AUDIO,
                                                     QStringLiteral("1"), m->orgId);
    // Setting value to 1 marks a stream that has a microphone. Left at its default, the update
    // still arrives but counts as silent.
    auto published = [&](int userId, bool withMic) {
        UserAudioEvent update(UserAudioEvent::UPDATE, userId);
        if (withMic) update.value = 1;
        raise(update);
    };
    raise(self(UserEvent::UPDATE_SPEAK_ON, true));
    EXPECT_FALSE(view.audioSelected()) << "speaking on, but nothing publishes yet";
    published(57, true);
    EXPECT_FALSE(view.audioSelected()) << "another participant's stream";
    published(56, true);
    EXPECT_TRUE(view.audioSelected());
    raise(NetStreamEvent(NetStreamEvent::ERROR, QStringLiteral("other@stream")));
    EXPECT_TRUE(view.audioSelected());
    raise(NetStreamEvent(NetStreamEvent::ERROR, ownAudio));
    EXPECT_FALSE(view.audioSelected()) << "the publish failed";

    published(56, false);
    EXPECT_FALSE(view.audioSelected()) << "a stream without a microphone sends nothing";
    // Speaking was never switched off after the failed publish, so a new stream alone is enough to
    // light the microphone again.
    published(56, true);
    raise(self(UserEvent::UPDATE_SPEAK_ON, false, true, false)); // without the right: unchanged
    EXPECT_TRUE(view.audioSelected());
    raise(self(UserEvent::UPDATE_SPEAK_ON, false));
    EXPECT_FALSE(view.audioSelected());
    // Switching speaking off did not forget the stream. Switching it on lights the button at once,
    // with no new audio update.
    raise(self(UserEvent::UPDATE_SPEAK_ON, true));
    EXPECT_TRUE(view.audioSelected()) << "the stream still publishes";
    raise(UserAudioEvent(UserAudioEvent::CLOSE, 56));
    EXPECT_FALSE(view.audioSelected());
}

// At one moment the menu offers either the teacher's camera or the way back to the tab that was on
// top, never both. Tapping the camera swaps it for the button of the current tab, blackboard for
// type 2 and document for type 0; tapping that one and changing the view brings the camera back.
TEST_F(MenuMediatorTest, TeacherCameraAndBackToTabButtonsTakeTurns) {
    start();
    raise(MainViewEvent(MainViewEvent::CHANGE_VIEWS_VISIBLE, 2));
    EXPECT_TRUE(view.teacherVideoVisible());
    EXPECT_FALSE(view.blackBordVisible());

    view.tapTeacherVideo();
    EXPECT_EQ(count(MenuViewEvent::TEACHER_CAM_CLICK), 1);
    EXPECT_FALSE(view.teacherVideoVisible());
    EXPECT_TRUE(view.blackBordVisible());

    raise(VideoViewEvent(VideoViewEvent::UPDATE_BTNS_VISIBLE, 0)); // the teacher went to the document
    EXPECT_EQ(mediator.topTabType(), 0);
    EXPECT_TRUE(view.documentVisible());
    EXPECT_FALSE(view.blackBordVisible());
    raise(VideoViewEvent(VideoViewEvent::UPDATE_BTNS_VISIBLE, 3)); // tab 3 keeps the buttons
    EXPECT_TRUE(view.documentVisible());
    EXPECT_FALSE(view.teacherVideoVisible());

    raise(VideoViewEvent(VideoViewEvent::UPDATE_BTNS_VISIBLE, 0));
    view.tapTab(0);
    EXPECT_EQ(count(MenuViewEvent::DOCUMENT_BTN_CLICK), 1);
    EXPECT_FALSE(view.documentVisible());
    raise(MainViewEvent(MainViewEvent::CHANGE_VIEWS_VISIBLE, 0));
    EXPECT_TRUE(view.teacherVideoVisible());
}

TEST_F(MenuMediatorTest, TheChatToggleWorksInLandscapeAndTheDotFollowsTheState) {
    // The setting is static and outlives the test, so its old value is kept and written back at
    // the end. The checks in between are all EXPECTs, which let the test run on to that line even
    // after a failure.
    const bool kept = ClientConfig::chatSystemMessage;
    start(UserRoleType::MEMBER, true);
    EXPECT_TRUE(view.btnMenuVisible());
    raise(ChatOutPanelEvent(ChatOutPanelEvent::RECEIVE));
    EXPECT_TRUE(view.redPointVisible()) << "a message while the chat is closed";

    // A count of exactly 1 also shows that hearing its own event does not make the mediator raise
    // it again.
    view.tapChatToggle(); // raises the toggle, which the mediator hears back
    EXPECT_EQ(count(TopStatusContainerEvent::SHOW_OR_HIDE_CHAT_CLICK), 1);
    EXPECT_EQ(view.menuState(), QStringLiteral("showChat"));
    EXPECT_EQ(view.right(), 425);
    EXPECT_TRUE(view.btnMenuSelected());
    EXPECT_FALSE(view.redPointVisible());
    raise(ChatOutPanelEvent(ChatOutPanelEvent::RECEIVE));
    EXPECT_FALSE(view.redPointVisible()) << "a message while the chat is open";

    view.tapChatToggle();
    EXPECT_EQ(view.menuState(), QStringLiteral("hideChat"));
    EXPECT_EQ(view.right(), 0);
    // The setting decides whether a system tip lights the dot while the chat is closed: the same
    // event is raised with it off, then on.
    ClientConfig::chatSystemMessage = false;
    raise(MessageEvent(MessageEvent::SYSTEM_TIP));
    EXPECT_FALSE(view.redPointVisible());
    ClientConfig::chatSystemMessage = true;
    raise(MessageEvent(MessageEvent::SYSTEM_TIP));
    EXPECT_TRUE(view.redPointVisible());

    view.tapChatToggle();
    // Turning to portrait closes the open chat, moves the view back from 425 to 0 and takes the
    // toggle away. The event raised next comes straight from the bus, so the mediator itself has
    // to refuse it, not just the hidden button.
    rotate(false); // to portrait with the chat open
    EXPECT_EQ(view.menuState(), QStringLiteral("hideChat"));
    EXPECT_EQ(view.right(), 0);
    EXPECT_FALSE(view.btnMenuVisible());
    raise(TopStatusContainerEvent(TopStatusContainerEvent::SHOW_OR_HIDE_CHAT_CLICK));
    EXPECT_EQ(view.menuState(), QStringLiteral("hideChat")) << "no chat toggle in portrait";
    ClientConfig::chatSystemMessage = kept;
}

// The button's angle tells a fan that was never opened (0) from one folded after use (-270). The
// first auto-hide must leave it at 0, or folding would have run on a fan already folded. The fan
// is opened again before the rotation, so the -180 afterwards is the rotation's doing.
TEST_F(MenuMediatorTest, TheTopBarsAutoHideAndEachRotationFoldTheFan) {
    start();
    raise(TopStatusContainerEvent(TopStatusContainerEvent::AUTO_HIDE_POPUP));
    EXPECT_EQ(view.angleMenu(), -180) << "folded stays folded";
    EXPECT_EQ(view.angleBtn(), 0);
    view.tapShowMenu();
    EXPECT_EQ(view.angleMenu(), 0);
    raise(TopStatusContainerEvent(TopStatusContainerEvent::AUTO_HIDE_POPUP));
    EXPECT_EQ(view.angleMenu(), -180);
    EXPECT_EQ(view.angleBtn(), -270);
    view.tapShowMenu();
    rotate(true);
    EXPECT_EQ(view.angleMenu(), -180);
    EXPECT_EQ(view.slotPlaces().at(3), QPointF(11, 133));
    EXPECT_EQ(view.slotPlaces().at(2), QPointF(22, 68));
}

} // namespace
