#include "app/view/chat/ChatSystemItem.h"
#include "app/utils/ChatHtml.h"
#include "app/view/richtext/RichTextEx.h"

#include <QTextCharFormat>

namespace vexa::app {

ChatSystemItem::ChatSystemItem(const lib::ChatVOPtr& chat, QQuickItem* parent)
    : ChatRowView(QStringLiteral("qrc:/Vexa/Looks/ChatSystemItemLook.qml"), parent)
    , text_(new RichTextEx(300, 40, this)) {
    chat_ = chat;
    setObjectName(QStringLiteral("chatSystemItem"));
    text_->setObjectName(QStringLiteral("content"));
    text_->setZ(1);
    text_->setSmileys({}); // a plain text field: codes stay text
    QTextCharFormat format = text_->defaultTextFormat();
    format.setProperty(QTextFormat::FontPixelSize, 24);
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    format.setFontLetterSpacing(0.8);
    text_->setDefaultTextFormat(format);
    text_->setRichText(ChatHtml::reduce(chat->content));
}

qreal ChatSystemItem::layoutRow(qreal width) {
    const qreal boxWidth = std::max<qreal>(60, width - SIDE_ROOM);
    text_->setTextWidth(boxWidth - 40);
    // The text is centred: its own lines are as wide as they need, the field as wide as the widest.
    const qreal textWidth = std::min(boxWidth - 40, text_->textField()->document()->idealWidth());
    const qreal textHeight = text_->laidOutHeight();
    box_ = QRectF((width - boxWidth) / 2, 10, boxWidth, textHeight + 40);
    emit boxChanged();
    text_->setPosition(QPointF(width / 2 - textWidth / 2, box_.top() + 20));
    const qreal h = box_.bottom() + 10;
    setSize(QSizeF(width, h));
    return h;
}

} // namespace vexa::app
