/*
 * Feeds the notice strip from application events: marquee messages become ticker notices with a
 * bell, user list events set the head count, and language updates refresh its caption. resolve()
 * has to run before onRegister(), which hands the clock on to the view.
 */
#include "app/view/MarqueeSpMediator.h"
#include "lib/events/ChatInputPanelEvent.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/MessageEvent.h"
#include "lib/events/UserListEvent.h"
#include "lib/events/UserModelEvent.h"
#include "lib/utils/LanguageUtil.h"
#include "lib/utils/Logger.h"
#include "platform/ITimerService.h"

namespace vexa::app {

using namespace vexa::lib;

void MarqueeSpMediator::resolve() {
    timers_ = injectIfMapped<platform::ITimerService>(); // a test's context may have none
}

void MarqueeSpMediator::onRegister() {
    // Done before any listener is added, since the ticker cannot start without a clock. The view
    // gets a bare pointer; timers_ holds a share of the service.
    if (timers_) view().setTimers(timers_.get());
    listen<MessageEvent>(MessageEvent::MARQUEE, [this](const MessageEvent& m) {
        Logger::log(QStringLiteral("MarqueeSpMediator updateMessage ") + m.msgVo.msg);
        view().setData(m.msgVo);
        // Does nothing until createBell() has run, so early notices scroll silently.
        view().playBell();
    });
    // Both events carry a total, not a difference, so a repeated or missed one cannot make the
    // count drift.
    listen<UserListEvent>(UserListEvent::UPDATE_LIST,
                          [this](const UserListEvent& l) { view().updataUserNum(l.allNum); });
    listen<UserModelEvent>(UserModelEvent::BE_REMOVED,
                           [this](const UserModelEvent& r) { view().updataUserNum(r.meetingUserNums); });
    // The words before the head count come with the language file.
    auto countText = [this] { view().setCountText(LanguageUtil::getInstance().getText(HEAD_COUNT_TEXT)); };
    // Set once now and again on each background update, as the language text may arrive or change
    // later.
    countText();
    addContextListener(MainViewEvent::UPDATE_BG, [countText](const fw::Event&) { countText(); });
    addContextListener(ChatInputPanelEvent::INIT_SMILE_XML,
                       [this](const fw::Event&) { view().createBell(); });
}

} // namespace vexa::app
