/*
 * Connects the top bar to the room: meeting modes set its icon, title and drop-down, room lists
 * fill that drop-down, and its taps go out as events. rooms_ keeps the list in the order shown, so
 * that a chosen id can be turned back into its room. A screen tap shows or hides the bar, and a
 * shown bar hides itself after AUTO_HIDE_MS when a timer service is there. onRemove() ends the tap
 * connection and the timer.
 */
#include "app/view/TopViewMediator.h"
#include "app/AppConfig.h"
#include "app/Mobile.h"
#include "app/event/TopViewEvent.h"
#include "lib/constants/MeetingStatus.h"
#include "lib/constants/RoomConstants.h"
#include "lib/events/MeetingEvent.h"
#include "lib/events/RoomModelEvent.h"
#include "lib/events/RootEvent.h"
#include "lib/events/TopStatusContainerEvent.h"
#include "lib/utils/LanguageUtil.h"
#include "platform/ITimerService.h"
#include "platform/input/ISoftKeyboard.h"

#include <algorithm>

namespace vexa::app {

using namespace vexa::lib;

TopViewMediator::~TopViewMediator() {
    // The tap connection has no receiver object to end it, yet its callback uses this, so it is
    // cut by its handle here as well as in onRemove(); a second disconnect does nothing.
    QObject::disconnect(taps_);
}

void TopViewMediator::resolve() {
    // All three may be missing: a test's context maps only what it drives.
    mobile_ = injectIfMapped<Mobile>();
    keyboard_ = injectIfMapped<platform::ISoftKeyboard>();
    timers_ = injectIfMapped<platform::ITimerService>();
}

void TopViewMediator::onRegister() {
    listen<MeetingEvent>(MeetingEvent::MEETING_MODE_CHANGE, [this](const MeetingEvent& m) {
        modeChange(m.roomId, m.statusvo ? m.statusvo->status : 0, m.statusvo ? m.statusvo->label : QString());
    });
    listen<RoomModelEvent>(RoomModelEvent::UPDATE_ROOM_LIST, [this](const RoomModelEvent& r) {
        QStringList labels;
        groupList(r.rooms, rooms_, labels);
        QList<int> ids;
        for (const RoomVOPtr& room : rooms_)
            ids << room->roomId;
        view().updateGroupList(ids, labels);
        // updateGroupList() has just selected the first row, so the current room is selected
        // afterwards; if it is not listed, the first row stays.
        view().selectOneGroup(view().roomId());
    });
    listen<TopStatusContainerEvent>(
        TopStatusContainerEvent::UPDATE_GROUP_BTN,
        [this](const TopStatusContainerEvent& t) { view().enabledGroupCombox(t.changeRoomAuth); });
    onView(view().notices, &TopViewSignals::quitTapped,
           [this] { dispatch(TopViewEvent(TopViewEvent::LOGOUT_BTN_CLICK)); });
    onView(view().notices, &TopViewSignals::roomChosen, [this](int roomId) {
        for (const RoomVOPtr& room : rooms_) {
            if (room->roomId != roomId) continue;
            TopStatusContainerEvent click(TopStatusContainerEvent::CHANGE_ROOM_CLICK);
            click.roomVO = room;
            dispatch(click);
            return;
        }
    });
    if (mobile_) {
        if (ScreenTaps* taps = mobile_->screenTaps())
            taps_ = QObject::connect(taps, &ScreenTaps::tapped, [this](QPointF) { screenTap(); });
    }
}

void TopViewMediator::onRemove() {
    QObject::disconnect(taps_);
    stopAutoHide();
}

void TopViewMediator::modeChange(int roomId, int status, const QString& label) {
    view().setRoomId(roomId);
    switch (status) {
    case MeetingStatus::SESSION_ON:
        view().showStartStatus();
        view().exitGroup();
        break;
    case MeetingStatus::SESSION_BEGIN:
        view().showNobeginStatus();
        view().exitGroup();
        break;
    case MeetingStatus::SESSION_END:
        view().exitGroup(); // the icon of the phase before stays
        break;
    case MeetingStatus::SESSION_BREAK:
        view().showEndStatus();
        view().exitGroup();
        break;
    case MeetingStatus::SESSION_DISCUSSION:
        view().showGroupCombox();
        break;
    default:
        // Any other status changes only the room and the title.
        break;
    }
    view().setTitle(label);
}

void TopViewMediator::groupList(const QList<RoomVOPtr>& rooms, QList<RoomVOPtr>& ordered,
                                QStringList& labels) {
    const LanguageUtil& texts = LanguageUtil::getInstance();
    const QString mainName = texts.getText(324);
    RoomVOPtr head;
    QList<RoomVOPtr> others;
    for (const RoomVOPtr& room : rooms) {
        if (!room) continue;
        if (!mainName.isEmpty() && room->roomName == mainName)
            head = room; // the last of that name leads, the others are left out
        else
            others << room;
    }
    // Case is ignored and equal names keep their incoming order: rooms b, Main and A come out as
    // Main, A, b when Main is the main name.
    std::stable_sort(others.begin(), others.end(), [](const RoomVOPtr& a, const RoomVOPtr& b) {
        return a->roomName.compare(b->roomName, Qt::CaseInsensitive) < 0;
    });
    ordered.clear();
    if (head) ordered << head;
    ordered << others;
    labels.clear();
    // The order goes by name, the label by room id.
    for (const RoomVOPtr& room : ordered)
        labels << (room->roomId == RoomConstants::MAIN_ROOM_ID ? texts.getText(325)
                                                               : room->roomName + texts.getText(3251));
}

void TopViewMediator::screenTap() {
    if (AppConfig::switchPptEndCancelClick) {
        // Used up by one tap, so the next one works again.
        AppConfig::switchPptEndCancelClick = false; // the tap that ended a swipe
        return;
    }
    if (keyboard_) keyboard_->clearFocus();
    if (view().isShowing()) {
        // Cancels the pending hide; otherwise it would run screenTap() later and bring the hidden
        // bar back.
        stopAutoHide();
        view().slide(false);
        dispatch(TopStatusContainerEvent(TopStatusContainerEvent::HIDE_TOPVIEW));
    } else {
        stopAutoHide();
        if (timers_) {
            autoHide_ = timers_->setTimeout(AUTO_HIDE_MS, [this] {
                // The timer has fired, so its id is dropped before screenTap() calls
                // stopAutoHide(). With the bar showing, that call takes the hiding branch, and
                // AUTO_HIDE_POPUP follows HIDE_TOPVIEW.
                autoHide_ = 0;
                screenTap();
                dispatch(TopStatusContainerEvent(TopStatusContainerEvent::AUTO_HIDE_POPUP));
            });
        }
        view().slide(true);
        dispatch(TopStatusContainerEvent(TopStatusContainerEvent::SHOW_TOPVIEW));
    }
    dispatch(RootEvent(RootEvent::SOFTKEYBOARD, false));
}

void TopViewMediator::stopAutoHide() {
    // An id of 0 means no hide is pending, so a repeated call clears nothing.
    if (autoHide_ && timers_) timers_->clear(autoHide_);
    autoHide_ = 0;
}

} // namespace vexa::app
