/*
 * Links the room screen with context events and device input. Incoming events set the view's
 * layout, content, alert, countdown and vote pop-up, while swipes, orientation changes and the
 * button's tap are turned into events. The swipe events sent from here are also listened for here:
 * they bring up the back-to-teacher button, and page events for the displayed document hide it
 * again. The injected services may be null; onRemove takes back the swipe, orientation and
 * keyboard hooks that onRegister set.
 */
#include "app/view/MainRoomMediator.h"

#include "app/AppConfig.h"
#include "app/Mobile.h"
#include "app/controller/TC4MBContext.h"
#include "app/view/AlertView.h"
#include "app/view/RoomLayout.h"
#include "app/view/TheVote.h"
#include "app/view/TheVoteMediator.h"
#include "framework/View.h"
#include "lib/constants/SystemConst.h"
#include "lib/constants/TopTabType.h"
#include "lib/events/AlertEvent.h"
#include "lib/events/FileModelUpdatePageNumEvent.h"
#include "lib/events/FilePlayerEvent.h"
#include "lib/events/LibCountDownIngEvent.h"
#include "lib/events/LibTheVoteStartEvent.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/RootEvent.h"
#include "lib/events/ScreenRotationStatusEvent.h"
#include "lib/events/SwfFileEvent.h"
#include "lib/events/TopStatusContainerEvent.h"
#include "lib/events/WaitingViewEvent.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/KeyboardUtil.h"
#include "lib/utils/LanguageUtil.h"
#include "platform/display/IScreenOrientation.h"
#include "platform/input/ISwipeGestures.h"
#include "platform/loader/AssetLocator.h"

namespace vexa::app {

using namespace vexa::lib;
using Orientation = platform::IScreenOrientation::Orientation;

namespace {
// The configured picture, from the assets folder or the network; anything else shows none.
QString backgroundUrl(const QString& address) {
    const auto where = platform::AssetLocator::resolve(address);
    if (where.kind == platform::AssetLocator::Kind::Local)
        return QUrl::fromLocalFile(where.localPath).toString();
    if (where.kind == platform::AssetLocator::Kind::Network) return where.url.toString();
    return {};
}
} // namespace

MainRoomMediator::MainRoomMediator() = default;
MainRoomMediator::~MainRoomMediator() = default;

void MainRoomMediator::resolve() {
    // Each may be missing: a test's context maps only what it drives.
    mobile_ = injectIfMapped<Mobile>();
    swipes_ = injectIfMapped<platform::ISwipeGestures>();
    orientation_ = injectIfMapped<platform::IScreenOrientation>();
}

void MainRoomMediator::onRegister() {
    addContextListener(TopStatusContainerEvent::SHOW_TOPVIEW,
                       [this](const fw::Event&) { view().setTopBarShown(true); });
    addContextListener(TopStatusContainerEvent::HIDE_TOPVIEW,
                       [this](const fw::Event&) { view().setTopBarShown(false); });
    addContextListener(TopStatusContainerEvent::SHOW_OR_HIDE_CHAT_CLICK, [this](const fw::Event&) {
        view().setLayoutState(RoomLayout::toggledChat(view().layoutState()));
    });
    listen<MainViewEvent>(MainViewEvent::CHANGE_VIEWS_VISIBLE,
                          [this](const MainViewEvent& m) { changeViewsVisible(m.value.toInt()); });
    addContextListener(MainViewEvent::SHOW_VIDEO_VIEW, [this](const fw::Event&) { view().showVideo(); });
    addContextListener(MainViewEvent::UPDATE_BG, [this](const fw::Event&) {
        view().setBackground(backgroundUrl(ClientConfig::bg));
        view().setBackToTeacherLabel(LanguageUtil::getInstance().getText(200));
    });
    listen<AlertEvent>(AlertEvent::OPEN, [this](const AlertEvent& open) {
        // An event without data leaves the present alert as it is.
        if (!open.vo) return;
        // The content is set before opening, so a second request while the alert is open just
        // replaces it.
        view().alertView()->setData(open.vo);
        view().openAlert();
        // Above every other pop-up, also one opened after it (the vote).
        if (mobile_) mobile_->raisePopUp(view().alertView());
    });
    addContextListener(AlertEvent::CLOSE, [this](const fw::Event&) { view().closeAlert(); });
    listen<LibCountDownIngEvent>(LibCountDownIngEvent::OPEN_COUNT_ING,
                                 [this](const LibCountDownIngEvent& c) { countIng(c.second, c.status); });
    listen<LibTheVoteStartEvent>(LibTheVoteStartEvent::RETURN_START_THEVOTE,
                                 [this](const LibTheVoteStartEvent& v) { openVote(v); });
    // Any swipe may have moved the pupil off the teacher's page, so all four directions offer the
    // way back.
    for (const QString& swipe : {MainViewEvent::SWIPE_LEFT, MainViewEvent::SWIPE_RIGHT,
                                 MainViewEvent::SWIPE_UP, MainViewEvent::SWIPE_DOWN})
        addContextListener(swipe, [this](const fw::Event&) { view().setBackToTeacherVisible(true); });
    listen<SwfFileEvent>(SwfFileEvent::SYNC, [this](const SwfFileEvent& s) {
        // A sync with a negative page leaves the button alone, even for the displayed document.
        if (s.page >= 0) hideButtonFor(s.id);
    });
    listen<SwfFileEvent>(SwfFileEvent::PAGE_CHANGE, [this](const SwfFileEvent& s) { hideButtonFor(s.id); });
    listen<FileModelUpdatePageNumEvent>(
        FileModelUpdatePageNumEvent::UPDATE_PAGE_NUM,
        [this](const FileModelUpdatePageNumEvent& p) { hideButtonFor(p.fileId); });
    // While this flag is set, the swipe listener below sends no events.
    addContextListener(WaitingViewEvent::TELL_OTHER_SHOW, [this](const fw::Event&) { showLoading_ = true; });
    addContextListener(WaitingViewEvent::TELL_OTHER_CLOSE,
                       [this](const fw::Event&) { showLoading_ = false; });

    onView(view().notices, &MainRoomViewSignals::backToTeacherTapped, [this] {
        view().setBackToTeacherVisible(false);
        dispatch(FilePlayerEvent(FilePlayerEvent::TEACHER_BTN_CLICK, view().documentFileId()));
    });

    if (swipes_) {
        swipeListener_ = swipes_->addSwipeListener([this](platform::ISwipeGestures::Swipe& swipe) {
            // Comes before the loading check, so a swipe ignored during loading does not reach
            // later listeners either.
            swipe.stopImmediatePropagation();
            if (showLoading_) return;
            // Set for each swipe that passes the loading check, even if no offset is 1 or -1 and
            // no event follows.
            AppConfig::switchPptEndCancelClick = true;
            if (swipe.offsetX() == 1)
                dispatch(MainViewEvent(MainViewEvent::SWIPE_RIGHT));
            else if (swipe.offsetX() == -1)
                dispatch(MainViewEvent(MainViewEvent::SWIPE_LEFT));
            // Tested apart from the horizontal offset, so one swipe can send two events: offsets
            // (1, -1) give SWIPE_RIGHT and then SWIPE_UP.
            if (swipe.offsetY() == 1)
                dispatch(MainViewEvent(MainViewEvent::SWIPE_DOWN));
            else if (swipe.offsetY() == -1)
                dispatch(MainViewEvent(MainViewEvent::SWIPE_UP));
        });
    }
    if (orientation_) {
        orientationListener_ =
            orientation_->addChangeListener([this](Orientation) { applyOrientation(true); });
        // Nothing has changed yet, so the first call only lays out the room and leaves the
        // device's orientation setting untouched.
        applyOrientation(false);
    }
    if (fw::View* item = viewItem()) {
        KeyboardUtil::init(
            item, [this](const QString& name) { dispatch(RootEvent(RootEvent::KEYBOARD_UP, name)); });
    }
}

void MainRoomMediator::onRemove() {
    // An id of 0 means no listener was added, which also covers a missing service, so the pointers
    // are used only when set.
    if (swipeListener_) swipes_->removeSwipeListener(swipeListener_);
    if (orientationListener_) orientation_->removeListener(orientationListener_);
    // Zeroed so that a repeated call does not remove the same listeners twice.
    swipeListener_ = orientationListener_ = 0;
    if (viewItem()) KeyboardUtil::clear();
}

// With follow set, the reported orientation is also written back to the service, Unknown becoming
// Default first. Without it the value goes to the layout unchanged.
void MainRoomMediator::applyOrientation(bool follow) {
    Orientation now = orientation_->orientation();
    if (follow) {
        if (now == Orientation::Unknown) now = Orientation::Default;
        orientation_->setOrientation(now);
    }
    // This replaces a state left by the chat toggle. It has to precede the dispatch, which reads
    // the state back from the view to tell listeners whether the layout is HOR.
    view().setLayoutState(RoomLayout::stateFor(now));
    dispatch(ScreenRotationStatusEvent(ScreenRotationStatusEvent::ISROTATION,
                                       view().layoutState() == RoomLayout::HOR));
}

// Each show call makes its own panel the visible one and hides the other two.
void MainRoomMediator::changeViewsVisible(int tab) {
    switch (tab) {
    case TopTabType::TAB_DOCUMENT:
        view().showFile();
        break;
    case TopTabType::TAB_MEIDA:
        view().showVideo();
        break;
    case TopTabType::TAB_BLACKBOARD:
        view().showPaint();
        break;
    default:
        break; // the teacher's camera tab and unknown values keep what is shown
    }
}

// The seconds are checked before the status: 0 or less closes the countdown whatever the status
// says. With 30 seconds and a running status the view opens and gets 30; with COUNTDOWN_PAUSE it
// opens or stays, but the 30 is not passed on.
void MainRoomMediator::countIng(int second, int status) {
    if (second <= 0) {
        view().closeCountIngView();
        return;
    }
    view().initCountIngView();
    if (status == SystemConst::COUNTDOWN_PAUSE) return;
    if (status == SystemConst::COUNTDOWN_CLOSE) {
        view().closeCountIngView();
        return;
    }
    view().upDataCountIng(second);
}

// The vote pop-up lies in the pop-up layer, over the whole room; its mediator is made here by hand
// and goes when the pop-up closes.
void MainRoomMediator::openVote(const LibTheVoteStartEvent& start) {
    // Without Mobile there is no pop-up layer or mediator map to use, so the vote is dropped.
    if (!mobile_) return;
    Mobile* root = mobile_.get();
    // A QPointer turns null when its object is deleted, so the pop-up is made again in that case
    // too.
    if (!vote_) {
        vote_ = new TheVote;
        vote_->setParent(viewItem()); // owned by the room screen, drawn above it
    }
    // A vote arriving while the pop-up is already in the layer reuses it there instead of adding
    // it again.
    if (vote_->parentItem() != root->popUpLayer()) root->coverWithPopUp(vote_);
    fw::MediatorMap& map = root->context()->mediatorMap();
    // Closing removes the mediator but keeps the view, so a reopened pop-up needs a new one. A
    // pop-up still open keeps the one it has.
    if (!map.hasMediatorForView(vote_)) {
        auto* mediator = dynamic_cast<TheVoteMediator*>(map.createMediator(vote_));
        if (mediator) {
            mediator->onClose = [root, &map, vote = vote_] {
                // The captured copy is a QPointer as well, so nothing is done once the view has
                // been deleted.
                if (!vote) return;
                map.removeMediatorByView(vote);
                root->removePopUp(vote);
            };
        }
    }
    TheVoteVo vo;
    vo.second = start.second;
    vo.size = start.size;
    vo.description = start.description;
    vo.voteType = start.voteType;
    // Comes last, when the pop-up lies in its layer and its mediator has been requested; a reused
    // pop-up gets the new vote the same way.
    vote_->showVote(vo);
}

// Page events arrive for other files too. With file 12 on display, an event for 12 hides the
// button and one for 7 leaves it.
void MainRoomMediator::hideButtonFor(int fileId) {
    if (fileId == view().documentFileId()) view().setBackToTeacherVisible(false);
}

} // namespace vexa::app
