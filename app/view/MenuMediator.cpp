/*
 * Connects the menu view with the rest of the application in both directions: context events
 * change what the buttons show, and taps on the view go out as events. The audio button combines
 * two facts that arrive separately, speakOn_ and publishing_, and showAudioState() redraws it when
 * either is reported. Taps on the audio, hand-up and mark buttons are connected later than the
 * others, by applyRoleRule(), once a background update finds a user whose role permits them.
 */
#include "app/view/MenuMediator.h"
#include "app/Mobile.h"
#include "app/skin/ScreenTaps.h"

#include "lib/constants/ChatContentType.h"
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
#include "lib/model/IMeetingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/Stream.h"
#include "lib/model/vo/MeetingVO.h"
#include "lib/user/IUser.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/StreamUtil.h"
#include "platform/display/IScreenOrientation.h"

namespace vexa::app {

using namespace vexa::lib;

void MenuMediator::resolve() {
    // Required, and used unchecked below; the three optional services are tested before each use.
    users_ = inject<IUserModel>();
    // Optional: without a meeting there is no own stream, without a sensor the last notice counts.
    meeting_ = injectIfMapped<IMeetingModel>();
    orientation_ = injectIfMapped<platform::IScreenOrientation>();
    mobile_ = injectIfMapped<Mobile>();
}

void MenuMediator::onRegister() {
    addContextListener(MenuViewEvent::SHOW_HANDSUP_BTN,
                       [this](const fw::Event&) { view().showHandsUpBtn(); });
    addContextListener(MenuViewEvent::HIDE_HANDSUP_BTN,
                       [this](const fw::Event&) { view().hideHandsUpBtn(); });
    listen<UserEvent>(UserEvent::UPDATE_SPEAK_AUTH, [this](const UserEvent& u) {
        // Other participants' rights arrive through the same event and must not touch the own
        // button.
        if (u.isSelf) view().setSpeakAuth(u.isOn);
    });
    listen<UserEvent>(UserEvent::UPDATE_SPEAK_ON, [this](const UserEvent& u) {
        // A report without the right to speak is ignored, so speakOn_ keeps its last value.
        if (!u.isSelf || !u.hasSpeakAuth) return;
        speakOn_ = u.isOn;
        showAudioState();
    });
    // What the own stream reached: the microphone attached to the published stream, or a failure.
    listen<UserAudioEvent>(UserAudioEvent::UPDATE, [this](const UserAudioEvent& a) {
        if (a.userId != ownId()) return;
        // An update without a value means that the microphone did not get through.
        publishing_ = a.value.has_value();
        showAudioState();
    });
    listen<UserAudioEvent>(UserAudioEvent::CLOSE, [this](const UserAudioEvent& a) {
        if (a.userId != ownId()) return;
        publishing_ = false;
        showAudioState();
    });
    listen<NetStreamEvent>(NetStreamEvent::ERROR, [this](const NetStreamEvent& n) {
        // ownAudioStreamId() is empty without a user or a meeting, so an error without an id would
        // otherwise pass as the own stream's.
        if (n.id.isEmpty() || n.id != ownAudioStreamId()) return;
        publishing_ = false;
        showAudioState();
    });
    addContextListener(TopStatusContainerEvent::SHOW_OR_HIDE_CHAT_CLICK, [this](const fw::Event&) {
        // In portrait the event is left to other listeners.
        if (deviceLandscape()) view().showOrHideChatView();
    });
    addContextListener(TopStatusContainerEvent::AUTO_HIDE_POPUP,
                       [this](const fw::Event&) { view().hideMenu(); });
    listen<UserModelHandsUpEvent>(UserModelHandsUpEvent::STOP_HANDS_UP,
                                  [this](const UserModelHandsUpEvent& h) {
                                      if (h.isSelf) view().setHandUpSelected(false);
                                  });
    listen<MainViewEvent>(MainViewEvent::CHANGE_VIEWS_VISIBLE, [this](const MainViewEvent& m) {
        // Remembered because the teacher video tap below has to check the buttons again without an
        // event that names the tab.
        topTabType_ = m.value.toInt();
        view().checkBtnsVisible(topTabType_, false);
    });
    listen<VideoViewEvent>(VideoViewEvent::UPDATE_BTNS_VISIBLE, [this](const VideoViewEvent& v) {
        topTabType_ = v.value.toInt();
        view().checkBtnsVisible(topTabType_, true);
    });
    addContextListener(ChatOutPanelEvent::RECEIVE, [this](const fw::Event&) { view().unreadCount(true); });
    addContextListener(MessageEvent::SYSTEM_TIP, [this](const fw::Event&) {
        if (ClientConfig::chatSystemMessage) view().unreadCount(true);
    });
    // The role is judged again on each background update, since the own user may not be known when
    // the mediator registers.
    addContextListener(MainViewEvent::UPDATE_BG, [this](const fw::Event&) { applyRoleRule(); });
    // Marks are numbered from 1 again after a logout.
    addContextListener(LogoutEvent::LOGOUT, [this](const fw::Event&) { biaozhuCount_ = 1; });
    listen<ScreenRotationStatusEvent>(ScreenRotationStatusEvent::ISROTATION,
                                      [this](const ScreenRotationStatusEvent& r) {
                                          // Kept as the fallback for deviceLandscape() when there
                                          // is no orientation service.
                                          landscape_ = r.isRotation;
                                          view().rotate(landscape_);
                                      });

    MenuViewSignals& taps = view().notices;
    onView(taps, &MenuViewSignals::teacherVideoTapped, [this] {
        // The button goes first, so that the visibility check and the listeners of the event
        // already find it hidden.
        view().setTeacherVideoVisible(false);
        view().checkBtnsVisible(topTabType_, true);
        dispatch(MenuViewEvent(MenuViewEvent::TEACHER_CAM_CLICK));
    });
    using Tap = void (MenuViewSignals::*)();
    const std::pair<Tap, QString> tabs[] = {
        {&MenuViewSignals::documentTapped, MenuViewEvent::DOCUMENT_BTN_CLICK},
        {&MenuViewSignals::movieTapped, MenuViewEvent::MOVIE_BTN_CLICK},
        {&MenuViewSignals::blackboardTapped, MenuViewEvent::BLACKBORD_CLICK}};
    // The array's order gives the index passed to hideTabButton(): 0 document, 1 movie, 2
    // blackboard.
    for (int tab = 0; tab < 3; ++tab) {
        const QString raised = tabs[tab].second;
        // tab and raised are captured by value, because the handler outlives both the loop and the
        // array.
        onView(taps, tabs[tab].first, [this, tab, raised] {
            view().hideTabButton(tab);
            dispatch(MenuViewEvent(raised));
        });
    }
    onView(taps, &MenuViewSignals::chatToggleTapped, [this] {
        // The chat is not toggled here directly: this is the event that the listener above
        // answers, so a tap and a request from elsewhere obey the same landscape test.
        dispatch(TopStatusContainerEvent(TopStatusContainerEvent::SHOW_OR_HIDE_CHAT_CLICK));
        // The chat toggle does not keep its tap: it also counts as a tap on the screen.
        if (mobile_)
            if (ScreenTaps* screen = mobile_->screenTaps()) emit screen->tapped(QPointF());
    });
}

void MenuMediator::applyRoleRule() {
    const IUserPtr self = users_->userself();
    // Without a user or its data the role counts as -1.
    const int role = self && self->uservo() ? self->uservo()->role : -1;
    const bool allowed = role == UserRoleType::TEACHER || role == UserRoleType::MEMBER ||
                         role == UserRoleType::VIP_GUEST || role == UserRoleType::TECH_SUPPORT;
    if (allowed)
        handleRoleTaps();
    else
        view().disableRoleButtons();
}

// Once for the run: a later background update must not add a second handler to each button.
void MenuMediator::handleRoleTaps() {
    if (roleTapsHandled_) return;
    // Set before connecting; from then on further calls return at once and leave the buttons as
    // they are.
    roleTapsHandled_ = true;
    view().enableRoleButtons();
    MenuViewSignals& taps = view().notices;
    onView(taps, &MenuViewSignals::audioTapped, [this] {
        MenuViewEvent click(MenuViewEvent::SOUNDBTN_CLICK);
        // Read from the view when the tap is handled, so the event carries the button's state and
        // not speakOn_.
        click.isOn = view().audioSelected();
        dispatch(click);
    });
    onView(taps, &MenuViewSignals::handUpTapped, [this] {
        MenuViewEvent click(MenuViewEvent::HANDERUPBTN_CLICK);
        click.isHanderUp = view().handUpSelected();
        dispatch(click);
    });
    onView(taps, &MenuViewSignals::markTapped, [this] {
        ChatInputPanelEvent submit(ChatInputPanelEvent::SUBMIT);
        // The mark travels as a chat message of its own type: with the counter at 1 the text is
        // "#1#", and the next tap sends "#2#".
        submit.chatText = QStringLiteral("#%1#").arg(biaozhuCount_);
        submit.chatType = ChatContentType::CHAT_TYPE_BIAO_ZHU;
        dispatch(submit);
        ++biaozhuCount_;
    });
}

bool MenuMediator::deviceLandscape() const {
    // The service is asked at the moment of use, so its answer wins over the last rotation notice.
    if (orientation_) return platform::IScreenOrientation::isLandscape(orientation_->orientation());
    return landscape_;
}

QString MenuMediator::ownAudioStreamId() const {
    const IUserPtr self = users_->userself();
    if (!self || !meeting_) return {};
    const MeetingVOPtr meeting = meeting_->meetingVO();
    if (!meeting) return {};
    // The id is compared as a whole with the one in a stream error, so each part must match what
    // the stream was published with.
    return StreamUtil::getStreamId(meeting->meetingStartTime, meeting->meetingId, self->userId(),
                                   Stream::AUDIO, QStringLiteral("1"), meeting->orgId);
}

int MenuMediator::ownId() const {
    const IUserPtr self = users_->userself();
    // -1 stands for no own user.
    return self ? self->userId() : -1;
}

void MenuMediator::showAudioState() {
    // Selected needs both: with speaking switched on but the stream failed or closed, the button
    // shows off, and it comes back by itself when the stream is reported again.
    view().setAudioSelected(speakOn_ && publishing_);
}

} // namespace vexa::app
