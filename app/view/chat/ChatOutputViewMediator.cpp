#include "app/view/chat/ChatOutputViewMediator.h"
#include "app/Mobile.h"
#include "lib/constants/ChatContentType.h"
#include "lib/events/ChatOutPanelEvent.h"
#include "lib/events/HeadIconEvent.h"
#include "lib/events/LogoutEvent.h"
#include "lib/events/MessageEvent.h"
#include "lib/model/IChatModel.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::app {

using lib::ChatOutPanelEvent;
using Kind = IChatOutputView::RowKind;

void ChatOutputViewMediator::resolve() {
    mobile_ = injectIfMapped<Mobile>(); // without a root there is no screen to tap
    chats_ = injectIfMapped<lib::IChatModel>();
}

void ChatOutputViewMediator::onRegister() {
    listen<ChatOutPanelEvent>(ChatOutPanelEvent::RECEIVE,
                              [this](const ChatOutPanelEvent& in) { receive(in.chatVo); });
    listen<lib::MessageEvent>(lib::MessageEvent::SYSTEM_TIP, [this](const lib::MessageEvent& tip) {
        if (!lib::ClientConfig::chatSystemMessage) return;
        auto chat = std::make_shared<lib::ChatVO>();
        chat->isMyself = true;
        chat->contentType = lib::ChatContentType::DOWN_TYPE_TIEM;
        chat->content = tip.msg;
        view().addSystemItem(chat);
    });
    listen<ChatOutPanelEvent>(ChatOutPanelEvent::ONLY_LOOK_TEARCH,
                              [this](const ChatOutPanelEvent& in) { refill(in.chatvos); });
    addContextListener(ChatOutPanelEvent::CLEAR, [this](const fw::Event&) { view().clear(); });
    addContextListener(lib::LogoutEvent::LOGOUT, [this](const fw::Event&) { view().clear(); });
    addContextListener(ChatOutPanelEvent::INIT_LAGEVAGE, [this](const fw::Event&) { view().intLanguage(); });
    // The rows of a sender on the screen take the sender's photo; rows gone from the list hear none.
    listen<lib::HeadIconEvent>(lib::HeadIconEvent::UPDATE_PHOTO, [this](const lib::HeadIconEvent& photo) {
        view().updateHead(photo.userId, photo.bitmap);
    });
    onView(view().notices, &ChatOutputViewSignals::listTapped, [this](QPointF at) {
        if (!mobile_) return;
        if (ScreenTaps* taps = mobile_->screenTaps()) emit taps->tapped(taps->mapFromScene(at));
    });
}

void ChatOutputViewMediator::receive(const lib::ChatVOPtr& chat) {
    if (!chat) return;
    IChatOutputView::Rows rows;
    jionOneChat(chat, rows);
    for (const auto& [kind, shown] : rows) {
        if (kind == Kind::Time)
            view().addTimeItem(shown);
        else if (kind == Kind::System)
            view().addSystemItem(shown);
        else
            view().addChatItem(shown);
    }
}

void ChatOutputViewMediator::jionOneChat(const lib::ChatVOPtr& chat, IChatOutputView::Rows& rows) {
    const bool toAssistant = chat->contentType == lib::ChatContentType::CHAT_TYPE_AT_TALVOR;
    const lib::ChatVOPtr shown = toAssistant ? thanked(chat) : chat;
    if (shown->timeStamp - _lastTime >= 60000 || _lastTime == 0) {
        rows.append({Kind::Time, shown});
        _lastTime = shown->timeStamp;
    }
    const bool system = toAssistant || shown->contentType == lib::ChatContentType::CHAT_TYPE_BIAO_ZHU;
    rows.append({system ? Kind::System : Kind::Chat, shown});
}

lib::ChatVOPtr ChatOutputViewMediator::thanked(const lib::ChatVOPtr& chat) {
    const QString thanks = QStringLiteral("<body><font color='#666666'  face='Arial' size='24'>") +
                           lib::LanguageUtil::getInstance().getText(5) + QStringLiteral("</font></body>");
    if (chat->content == thanks) return chat; // thanked when it was first shown
    // The store keeps the thanks from now on.
    if (chats_) return chats_->setChatContent(chat, thanks);
    auto copy = std::make_shared<lib::ChatVO>(*chat);
    copy->content = thanks;
    return copy;
}

void ChatOutputViewMediator::refill(const QList<lib::ChatVOPtr>& chats) {
    // Every record passes the time check and the routing in order, but only the rows that will be
    // shown are made: a full store must not become thousands of rows to throw away.
    IChatOutputView::Rows rows;
    rows.reserve(chats.size() * 2);
    for (const lib::ChatVOPtr& chat : chats)
        if (chat) jionOneChat(chat, rows);
    if (rows.size() > IChatOutputView::MAX_ROWS)
        rows.erase(rows.begin(), rows.end() - IChatOutputView::MAX_ROWS);
    view().showRows(rows);
}

} // namespace vexa::app
