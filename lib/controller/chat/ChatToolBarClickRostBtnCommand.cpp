/*
 * Like the grin command, dispatches a submit event with a fixed text and type 0, leaving sender
 * and time to whoever handles it.
 */
#include "lib/controller/chat/ChatToolBarClickRostBtnCommand.h"
#include "lib/events/ChatInputPanelEvent.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ChatToolBarClickRostBtnCommand::execute() {
    Logger::log(QStringLiteral("ChatToolBarClickRostBtnCommand") + QStringLiteral("点击了玫瑰"));
    ChatInputPanelEvent submit(ChatInputPanelEvent::SUBMIT);
    submit.chatText = QStringLiteral("发送表情：玫瑰");
    submit.chatType = 0;
    dispatch(submit);
}

} // namespace vexa::lib
