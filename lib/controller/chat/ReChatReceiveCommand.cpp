/*
 * Logs an incoming chat message, checks that its sender is known, and builds a record from the
 * packet and the sender's user data. The record goes through shape(), then into the store, and the
 * stored pointer goes to received().
 */
#include "lib/controller/chat/ReChatReceiveCommand.h"
#include "lib/events/packer/chat/PackChatEvent.h"
#include "lib/model/IChatModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/UserProfileVO.h"
#include "lib/model/vo/UserVO.h"
#include "lib/user/IUser.h"
#include "lib/utils/Logger.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace vexa::lib {

QString ReChatReceiveCommand::boundContent(const QString& content) {
    if (content.size() <= MAX_CONTENT_LENGTH) return content;
    // With a '<' at 4090 and no '>' after it, the text ends at 4090 characters. The '&' check then
    // runs on what is left, so a reference inside the dropped tag no longer counts.
    QString cut = content.left(MAX_CONTENT_LENGTH);
    const qsizetype open = cut.lastIndexOf(u'<');
    if (open >= 0 && cut.indexOf(u'>', open) < 0) cut.truncate(open);
    const qsizetype amp = cut.lastIndexOf(u'&');
    if (amp >= 0 && cut.indexOf(u';', amp) < 0) cut.truncate(amp);
    return cut;
}

void ReChatReceiveCommand::resolve() {
    userModel_ = inject<IUserModel>();
    chatModel_ = inject<IChatModel>();
}

void ReChatReceiveCommand::execute() {
    const PackChatCmdOut_1& obj = event<PackChatEvent>().obj;
    const QJsonObject json{{QStringLiteral("userId"), obj.userId},
                           {QStringLiteral("toUserId"), obj.toUserId},
                           {QStringLiteral("timeStamp"), std::isfinite(obj.timeStamp) ? obj.timeStamp : 0},
                           {QStringLiteral("content"), obj.content},
                           {QStringLiteral("contentType"), obj.contentType},
                           {QStringLiteral("nickName"), obj.nickName}};
    // Logging comes before the sender check and uses the uncut content, so dropped messages show
    // up here too.
    Logger::log_fc(QStringLiteral("聊天"),
                   QStringLiteral("收到内容") +
                       QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)));

    auto users = userModel_;
    const IUserPtr sender = users->getUser(obj.userId);
    if (!sender || !sender->uservo()) return; // not in the class: neither stored nor shown
    ChatVO chat;
    chat.userId = obj.userId;
    chat.nickName = obj.nickName;
    chat.content = boundContent(obj.content);
    chat.contentType = obj.contentType;
    chat.timeStamp = std::isfinite(obj.timeStamp) ? obj.timeStamp : 0;
    chat.roldId = sender->uservo()->role;
    const IUserPtr self = users->userself();
    chat.isMyself = self && self->userId() == obj.userId;
    const UserProfileVOPtr profile = sender->userprofile();
    chat.sex = profile ? profile->sex : 0;
    shape(chat);
    // The record is moved into the store, so later code has to use the returned pointer and not
    // chat.
    received(chatModel_->addChatData(std::move(chat)));
}

} // namespace vexa::lib
