#include "app/view/chat/ChatOutputViewMediator.h"
#include "lib/constants/ChatContentType.h"
#include "lib/events/ChatOutPanelEvent.h"
#include "lib/events/LogoutEvent.h"
#include "lib/events/MessageEvent.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::app {

using lib::ChatOutPanelEvent;

void ChatOutputViewMediator::onRegister() {
    addContextListener(ChatOutPanelEvent::RECEIVE, [this](const fw::Event& e) {
        if (const auto* in = dynamic_cast<const ChatOutPanelEvent*>(&e); in && in->chatVo)
            jionOneChat(in->chatVo);
    });
    addContextListener(lib::MessageEvent::SYSTEM_TIP, [this](const fw::Event& e) {
        const auto* tip = dynamic_cast<const lib::MessageEvent*>(&e);
        if (!tip || !lib::ClientConfig::chatSystemMessage) return;
        auto chat = std::make_shared<lib::ChatVO>();
        chat->isMyself = true;
        chat->contentType = lib::ChatContentType::DOWN_TYPE_TIEM;
        chat->content = tip->msg;
        view().addSystemItem(chat);
    });
    addContextListener(ChatOutPanelEvent::ONLY_LOOK_TEARCH, [this](const fw::Event& e) {
        view().clear();
        if (const auto* refill = dynamic_cast<const ChatOutPanelEvent*>(&e))
            for (const lib::ChatVOPtr& chat : refill->chatvos)
                if (chat) jionOneChat(chat);
    });
    addContextListener(ChatOutPanelEvent::CLEAR, [this](const fw::Event&) { view().clear(); });
    addContextListener(lib::LogoutEvent::LOGOUT, [this](const fw::Event&) { view().clear(); });
    addContextListener(ChatOutPanelEvent::INIT_LAGEVAGE, [this](const fw::Event&) { view().intLanguage(); });
}

void ChatOutputViewMediator::jionOneChat(const lib::ChatVOPtr& chat) {
    if (chat->timeStamp - _lastTime >= 60000 || _lastTime == 0) {
        view().addTimeItem(chat);
        _lastTime = chat->timeStamp;
    }
    switch (chat->contentType) {
    case lib::ChatContentType::CHAT_TYPE_BIAO_ZHU:
        view().addSystemItem(chat);
        break;
    case lib::ChatContentType::CHAT_TYPE_AT_TALVOR:
        chat->content = QStringLiteral("<body><font color='#666666'  face='Arial' size='24'>") +
                        lib::LanguageUtil::getInstance().getText(5) + QStringLiteral("</font></body>");
        view().addSystemItem(chat);
        break;
    default:
        view().addChatItem(chat);
    }
}

} // namespace vexa::app
