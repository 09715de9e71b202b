/*
 * Builds one chat row from a chat record and lays it out. The constructor fills in the reduced
 * message and a default head picture, and updateHead() can replace that picture later. The list
 * gives layoutRow() a width and gets the height the row needs.
 */
#include "app/view/chat/ChatItem.h"
#include "app/utils/ChatHtml.h"
#include "app/utils/UserUtils.h"
#include "app/view/chat/HeadPicture.h"
#include "app/view/richtext/RichTextEx.h"
#include "platform/loader/AssetLocator.h"

#include <QTextCharFormat>

namespace vexa::app {

ChatItem::ChatItem(const lib::ChatVOPtr& chat, QQuickItem* parent)
    : ChatRowView(QStringLiteral("qrc:/Vexa/Looks/ChatItemLook.qml"), parent)
    , content_(new RichTextEx(300, 80, this))
    , headImg_(new HeadPicture(this)) {
    headImg_->setObjectName(QStringLiteral("headImg"));
    headImg_->setPosition(QPointF(14, 10));
    headImg_->setSize(QSizeF(60, 60));
    headImg_->setZ(1);
    chat_ = chat;
    setObjectName(QStringLiteral("chatItem"));
    content_->setObjectName(QStringLiteral("content"));
    content_->setZ(1);
    // Starts from the control's own default format, so only the letter spacing differs.
    QTextCharFormat format = content_->defaultTextFormat();
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    format.setFontLetterSpacing(0.8);
    content_->setDefaultTextFormat(format);
    // Received chat HTML is outside input: only the chat's own markup of it is shown.
    content_->setRichText(QStringLiteral("<body>") + ChatHtml::reduce(chat->content) +
                          QStringLiteral("</body>"));
    const auto picture = platform::AssetLocator::resolve(
        chat->sex == 0 ? QStringLiteral("assets/image/chat_headIcon_man.png")
                       : QStringLiteral("assets/image/chat_headIcon_woman.png"));
    // If the picture is not a local file, head_ stays a null image.
    if (picture.kind == platform::AssetLocator::Kind::Local) head_ = QImage(picture.localPath);
    headImg_->setPicture(head_);
}

int ChatItem::userId() const {
    return chat_->userId;
}

void ChatItem::updateHead(const QImage& bitmap) {
    // A null image keeps the picture already shown.
    if (bitmap.isNull()) return;
    head_ = bitmap;
    headImg_->setPicture(head_);
}

QString ChatItem::nickName() const {
    return chat_->nickName;
}

QColor ChatItem::nameColor() const {
    return QColor::fromRgb(UserUtils::getColorByRoleId(chat_->roldId));
}

qreal ChatItem::layoutRow(qreal width) {
    content_->setPosition(QPointF(CONTENT_X, CONTENT_Y));
    // The width is set before the height is read, since wrapping decides the height. A row 480
    // wide gives the text 372; very narrow rows still give it 10.
    content_->setTextWidth(std::max<qreal>(10, width - SIDE_ROOM));
    // Text 20 high needs 38 + 20 + 12 = 70 and is raised to 80, the room for the head picture;
    // text 50 high gives 100.
    const qreal h = std::max<qreal>(80, CONTENT_Y + content_->laidOutHeight() + 12);
    setSize(QSizeF(width, h));
    return h;
}

} // namespace vexa::app
