/*
 * Keeps the chat entry whose time the row shows and takes a fixed height at whatever width it is
 * given.
 */
#include "app/view/chat/ChatTimeItem.h"

namespace vexa::app {

ChatTimeItem::ChatTimeItem(const lib::ChatVOPtr& chat, QQuickItem* parent)
    : ChatRowView(QStringLiteral("qrc:/Vexa/Looks/ChatTimeItemLook.qml"), parent) {
    chat_ = chat;
    setObjectName(QStringLiteral("chatTimeItem"));
}

qreal ChatTimeItem::layoutRow(qreal width) {
    setSize(QSizeF(width, HEIGHT));
    return HEIGHT;
}

} // namespace vexa::app
