/*
 * Dispatches a submit event with a fixed text and type 0, the two fields
 * ChatInputPanelSubmitCommand reads; sender and time are not set here.
 */
#include "lib/controller/chat/ChatToolBarClickLuathBtnCommand.h"
#include "lib/events/ChatInputPanelEvent.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ChatToolBarClickLuathBtnCommand::execute() {
    Logger::log(QStringLiteral("ChatToolBarClickLuathBtnCommand") + QStringLiteral("点击了笑脸"));
    ChatInputPanelEvent submit(ChatInputPanelEvent::SUBMIT);
    submit.chatText = QStringLiteral("发送表情：呲牙");
    submit.chatType = 0;
    dispatch(submit);
}

} // namespace vexa::lib
