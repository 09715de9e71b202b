/*
 * Hands the rows it is given to a bounded list model and turns the model's signals into
 * notifications for its look. A changed count touches the empty state; an insertion or a reset
 * raises the revision.
 */
#include "app/view/chat/ChatOutputView.h"
#include "app/view/chat/ChatPictures.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::app {

ChatOutputView::ChatOutputView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/ChatOutputViewLook.qml"), parent)
    , model_(MAX_ROWS) {
    setObjectName(QStringLiteral("chatOutputView"));
    ChatPictures::addProviderTo(fw::View::qmlEngineForLooks());
    connect(&model_, &ChatListModel::countChanged, this, &ChatOutputView::emptyVisibleChanged);
    // An append to a full list leaves the count as it was, so countChanged alone would miss the
    // new row. Removals are not connected: the insertion before them has already raised the
    // revision.
    const auto changed = [this] {
        ++revision_;
        emit revisionChanged();
    };
    connect(&model_, &QAbstractItemModel::rowsInserted, this, changed);
    connect(&model_, &QAbstractItemModel::modelReset, this, changed);
}

void ChatOutputView::addChatItem(const lib::ChatVOPtr& chat) {
    model_.append(RowKind::Chat, chat);
}

void ChatOutputView::addSystemItem(const lib::ChatVOPtr& chat) {
    model_.append(RowKind::System, chat);
}

void ChatOutputView::addTimeItem(const lib::ChatVOPtr& chat) {
    model_.append(RowKind::Time, chat);
}

void ChatOutputView::showRows(const Rows& rows) {
    model_.reset(rows);
}

void ChatOutputView::clear() {
    model_.clear();
}

void ChatOutputView::intLanguage() {
    emptyText_ = lib::LanguageUtil::getInstance().getText(12);
    emit emptyTextChanged();
}

void ChatOutputView::updateHead(int userId, const QImage& photo) {
    model_.updateHead(userId, photo);
}

void ChatOutputView::tapped(QPointF scenePoint) {
    emit notices.listTapped(scenePoint);
}

} // namespace vexa::app
