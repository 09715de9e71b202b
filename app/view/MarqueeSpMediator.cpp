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

void MarqueeSpMediator::onRegister() {
    if (injector().hasMapping<platform::ITimerService>())
        view().setTimers(inject<platform::ITimerService>().get());
    addContextListener(MessageEvent::MARQUEE, [this](const fw::Event& e) {
        auto* m = dynamic_cast<const MessageEvent*>(&e);
        if (!m) return;
        Logger::log(QStringLiteral("MarqueeSpMediator updateMessage ") + m->msgVo.msg);
        view().setData(m->msgVo);
        view().playBell();
    });
    addContextListener(UserListEvent::UPDATE_LIST, [this](const fw::Event& e) {
        if (auto* l = dynamic_cast<const UserListEvent*>(&e)) view().updataUserNum(l->allNum);
    });
    addContextListener(UserModelEvent::BE_REMOVED, [this](const fw::Event& e) {
        if (auto* r = dynamic_cast<const UserModelEvent*>(&e)) view().updataUserNum(r->meetingUserNums);
    });
    // The words before the head count come with the language file.
    auto countText = [this] { view().setCountText(LanguageUtil::getInstance().getText(HEAD_COUNT_TEXT)); };
    countText();
    addContextListener(MainViewEvent::UPDATE_BG, [countText](const fw::Event&) { countText(); });
    addContextListener(ChatInputPanelEvent::INIT_SMILE_XML,
                       [this](const fw::Event&) { view().createBell(); });
}

} // namespace vexa::app
