#pragma once

#include "app/view/chat/ChatRowView.h"
#include "app/view/chat/IChatItem.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace vexa::app {

class HeadPicture;
class RichTextEx;

// A chat row: head picture, the sender's name in the colour of the sender's role, and the message
// as rich text with its smileys, right under the name.
class ChatItem : public ChatRowView, public IChatItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the chat list, drawn by its look")
    Q_PROPERTY(QString nickName READ nickName CONSTANT FINAL)
    Q_PROPERTY(QColor nameColor READ nameColor CONSTANT FINAL)
public:
    static constexpr qreal CONTENT_X = 84;
    static constexpr qreal CONTENT_Y = 38;
    static constexpr qreal SIDE_ROOM = 108; // the row's width less this is the message's width

    explicit ChatItem(const lib::ChatVOPtr& chat, QQuickItem* parent = nullptr);

    int userId() const override;
    void updateHead(const QImage& bitmap) override;
    qreal layoutRow(qreal width) override;

    QString nickName() const;
    QColor nameColor() const;
    QImage head() const { return head_; }
    HeadPicture* headImg() const { return headImg_; }
    RichTextEx* richText() const { return content_; }

private:
    RichTextEx* content_;
    HeadPicture* headImg_;
    QImage head_;
};

} // namespace vexa::app
