#include "app/view/chat/ChatOutputView.h"
#include "app/view/chat/ChatItem.h"
#include "app/view/chat/ChatSystemItem.h"
#include "app/view/chat/ChatTimeItem.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::app {

ChatOutputView::ChatOutputView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/ChatOutputViewLook.qml"), parent)
    , chatList_(new QQuickItem(this)) {
    setObjectName(QStringLiteral("chatOutputView"));
    chatList_->setObjectName(QStringLiteral("chatList"));
}

void ChatOutputView::hostRows(QQuickItem* container) {
    if (container) chatList_->setParentItem(container);
}

void ChatOutputView::addChatItem(const lib::ChatVOPtr& chat) {
    append(new ChatItem(chat));
}

void ChatOutputView::addSystemItem(const lib::ChatVOPtr& chat) {
    append(new ChatSystemItem(chat));
}

void ChatOutputView::addTimeItem(const lib::ChatVOPtr& chat) {
    append(new ChatTimeItem(chat));
}

void ChatOutputView::append(ChatRowView* row) {
    row->setParent(chatList_);
    row->setParentItem(chatList_); // enters the scene: a chat row gets its mediator here
    rows_.append(row);
    if (rows_.size() > MAX_ROWS) {
        ChatRowView* oldest = rows_.takeFirst();
        oldest->setParentItem(nullptr); // leaves the scene whole, so its mediator is removed
        oldest->deleteLater();
    }
    layoutRows();
}

void ChatOutputView::clear() {
    for (ChatRowView* row : std::as_const(rows_)) {
        row->setParentItem(nullptr);
        row->deleteLater();
    }
    rows_.clear();
    layoutRows();
}

void ChatOutputView::intLanguage() {
    emptyText_ = lib::LanguageUtil::getInstance().getText(12);
    emit emptyTextChanged();
}

void ChatOutputView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    View::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width()) layoutRows();
}

void ChatOutputView::layoutRows() {
    qreal y = 0;
    for (ChatRowView* row : std::as_const(rows_)) {
        row->setPosition(QPointF(0, y));
        y += row->layoutRow(width());
    }
    contentHeight_ = y;
    chatList_->setSize(QSizeF(width(), y));
    emit rowsChanged();
}

} // namespace vexa::app
