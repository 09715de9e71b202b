/*
 * Builds a chat record from the submitted text and type, stamps it with the time and the own
 * user's id and name, and dispatches it as a request to send.
 */
#include "lib/controller/chat/ChatInputPanelSubmitCommand.h"
#include "lib/constants/ChatContentType.h"
#include "lib/constants/UserConstants.h"
#include "lib/events/ChatInputPanelEvent.h"
#include "lib/events/packer/chat/PackChatToServerEvent.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/UserVO.h"
#include "lib/user/IUser.h"
#include "lib/utils/Logger.h"

#include <QDateTime>

namespace vexa::lib {

namespace {
// A function-local static exists from its first use on, so a clock can be set at any point. While
// it is empty, execute() reads the system time.
std::function<qint64()>& clock() {
    static std::function<qint64()> c;
    return c;
}
} // namespace

void ChatInputPanelSubmitCommand::setClock(std::function<qint64()> c) {
    clock() = std::move(c);
}

void ChatInputPanelSubmitCommand::resolve() {
    userModel_ = inject<IUserModel>();
}

void ChatInputPanelSubmitCommand::execute() {
    const auto& submit = event<ChatInputPanelEvent>();
    Logger::log(QStringLiteral("ChatInputPanelSubmitCommand : ") + QString::number(submit.chatType) +
                QStringLiteral(" ") + submit.chatText);
    const IUserPtr self = userModel_->userself();
    if (!self || !self->uservo()) return; // no session: nobody to send as
    auto chat = std::make_shared<ChatVO>();
    chat->content = submit.chatText;
    chat->contentType = submit.chatType;
    // A double holds whole milliseconds exactly up to 2^53, far above present times of about
    // 1.7e12.
    chat->timeStamp = double(clock() ? clock()() : QDateTime::currentMSecsSinceEpoch());
    chat->userId = self->userId();
    chat->nickName = self->uservo()->nickName;
    // This type is addressed to user -10086 and signed with userName in place of nickName.
    if (submit.chatType == ChatContentType::CHAT_TYPE_AT_TALVOR) {
        chat->toUserId = UserConstants::TA_XIAO_WO;
        chat->nickName = self->uservo()->userName;
    }
    dispatch(PackChatToServerEvent(PackChatToServerEvent::TO_SERVER_SEND_CHAT, chat));
}

} // namespace vexa::lib
