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

void MenuMediator::onRegister() {
    addContextListener(MenuViewEvent::SHOW_HANDSUP_BTN,
                       [this](const fw::Event&) { view().showHandsUpBtn(); });
    addContextListener(MenuViewEvent::HIDE_HANDSUP_BTN,
                       [this](const fw::Event&) { view().hideHandsUpBtn(); });
    addContextListener(UserEvent::UPDATE_SPEAK_AUTH, [this](const fw::Event& e) {
        auto* u = dynamic_cast<const UserEvent*>(&e);
        if (u && u->isSelf) view().setSpeakAuth(u->isOn);
    });
    addContextListener(UserEvent::UPDATE_SPEAK_ON, [this](const fw::Event& e) {
        auto* u = dynamic_cast<const UserEvent*>(&e);
        if (!u || !u->isSelf || !u->hasSpeakAuth) return;
        speakOn_ = u->isOn;
        showAudioState();
    });
    // What the own stream reached: the microphone attached to the published stream, or a failure.
    addContextListener(UserAudioEvent::UPDATE, [this](const fw::Event& e) {
        auto* a = dynamic_cast<const UserAudioEvent*>(&e);
        if (!a || a->userId != ownId()) return;
        publishing_ = a->value.has_value();
        showAudioState();
    });
    addContextListener(UserAudioEvent::CLOSE, [this](const fw::Event& e) {
        auto* a = dynamic_cast<const UserAudioEvent*>(&e);
        if (!a || a->userId != ownId()) return;
        publishing_ = false;
        showAudioState();
    });
    addContextListener(NetStreamEvent::ERROR, [this](const fw::Event& e) {
        auto* n = dynamic_cast<const NetStreamEvent*>(&e);
        if (!n || n->id.isEmpty() || n->id != ownAudioStreamId()) return;
        publishing_ = false;
        showAudioState();
    });
    addContextListener(TopStatusContainerEvent::SHOW_OR_HIDE_CHAT_CLICK, [this](const fw::Event&) {
        if (deviceLandscape()) view().showOrHideChatView();
    });
    addContextListener(TopStatusContainerEvent::AUTO_HIDE_POPUP,
                       [this](const fw::Event&) { view().hideMenu(); });
    addContextListener(UserModelHandsUpEvent::STOP_HANDS_UP, [this](const fw::Event& e) {
        auto* h = dynamic_cast<const UserModelHandsUpEvent*>(&e);
        if (h && h->isSelf) view().setHandUpSelected(false);
    });
    addContextListener(MainViewEvent::CHANGE_VIEWS_VISIBLE, [this](const fw::Event& e) {
        if (auto* m = dynamic_cast<const MainViewEvent*>(&e)) topTabType_ = m->value.toInt();
        view().checkBtnsVisible(topTabType_, false);
    });
    addContextListener(VideoViewEvent::UPDATE_BTNS_VISIBLE, [this](const fw::Event& e) {
        if (auto* v = dynamic_cast<const VideoViewEvent*>(&e)) topTabType_ = v->value.toInt();
        view().checkBtnsVisible(topTabType_, true);
    });
    addContextListener(ChatOutPanelEvent::RECEIVE, [this](const fw::Event&) { view().unreadCount(true); });
    addContextListener(MessageEvent::SYSTEM_TIP, [this](const fw::Event&) {
        if (ClientConfig::chatSystemMessage) view().unreadCount(true);
    });
    addContextListener(MainViewEvent::UPDATE_BG, [this](const fw::Event&) { applyRoleRule(); });
    addContextListener(LogoutEvent::LOGOUT, [this](const fw::Event&) { biaozhuCount_ = 1; });
    addContextListener(ScreenRotationStatusEvent::ISROTATION, [this](const fw::Event& e) {
        auto* r = dynamic_cast<const ScreenRotationStatusEvent*>(&e);
        landscape_ = r && r->isRotation;
        view().rotate(landscape_);
    });

    addViewListener(IMenuView::TEACHER_VIDEO_TAP, [this](const fw::Event&) {
        view().setTeacherVideoVisible(false);
        view().checkBtnsVisible(topTabType_, true);
        dispatch(MenuViewEvent(MenuViewEvent::TEACHER_CAM_CLICK));
    });
    const std::pair<QString, QString> tabs[] = {{IMenuView::DOCUMENT_TAP, MenuViewEvent::DOCUMENT_BTN_CLICK},
                                                {IMenuView::MOVIE_TAP, MenuViewEvent::MOVIE_BTN_CLICK},
                                                {IMenuView::BLACKBORD_TAP, MenuViewEvent::BLACKBORD_CLICK}};
    for (int tab = 0; tab < 3; ++tab) {
        const QString raised = tabs[tab].second;
        addViewListener(tabs[tab].first, [this, tab, raised](const fw::Event&) {
            view().hideTabButton(tab);
            dispatch(MenuViewEvent(raised));
        });
    }
    addViewListener(IMenuView::CHAT_TOGGLE_TAP, [this](const fw::Event&) {
        dispatch(TopStatusContainerEvent(TopStatusContainerEvent::SHOW_OR_HIDE_CHAT_CLICK));
        // The chat toggle does not keep its tap: it also counts as a tap on the screen.
        if (injector().hasMapping<Mobile>())
            if (ScreenTaps* taps = inject<Mobile>()->screenTaps()) emit taps->tapped(QPointF());
    });
}

void MenuMediator::applyRoleRule() {
    const IUserPtr self = inject<IUserModel>()->userself();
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
    roleTapsHandled_ = true;
    view().enableRoleButtons();
    addViewListener(IMenuView::AUDIO_TAP, [this](const fw::Event&) {
        MenuViewEvent click(MenuViewEvent::SOUNDBTN_CLICK);
        click.isOn = view().audioSelected();
        dispatch(click);
    });
    addViewListener(IMenuView::HAND_UP_TAP, [this](const fw::Event&) {
        MenuViewEvent click(MenuViewEvent::HANDERUPBTN_CLICK);
        click.isHanderUp = view().handUpSelected();
        dispatch(click);
    });
    addViewListener(IMenuView::MARK_TAP, [this](const fw::Event&) {
        ChatInputPanelEvent submit(ChatInputPanelEvent::SUBMIT);
        submit.chatText = QStringLiteral("#%1#").arg(biaozhuCount_);
        submit.chatType = ChatContentType::CHAT_TYPE_BIAO_ZHU;
        dispatch(submit);
        ++biaozhuCount_;
    });
}

bool MenuMediator::deviceLandscape() const {
    if (injector().hasMapping<platform::IScreenOrientation>())
        return platform::IScreenOrientation::isLandscape(
            inject<platform::IScreenOrientation>()->orientation());
    return landscape_;
}

QString MenuMediator::ownAudioStreamId() const {
    const IUserPtr self = inject<IUserModel>()->userself();
    if (!self || !injector().hasMapping<IMeetingModel>()) return {};
    const MeetingVOPtr meeting = inject<IMeetingModel>()->meetingVO();
    if (!meeting) return {};
    return StreamUtil::getStreamId(meeting->meetingStartTime, meeting->meetingId, self->userId(),
                                   Stream::AUDIO, QStringLiteral("1"), meeting->orgId);
}

int MenuMediator::ownId() const {
    const IUserPtr self = inject<IUserModel>()->userself();
    return self ? self->userId() : -1;
}

void MenuMediator::showAudioState() {
    view().setAudioSelected(speakOn_ && publishing_);
}

} // namespace vexa::app
