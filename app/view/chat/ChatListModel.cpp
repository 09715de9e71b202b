/*
 * Keeps the chat rows in one bounded queue: new rows enter at the end and the oldest leaves from
 * the front, so row 0 is the oldest. A row's HTML is reduced when first asked for and then kept in
 * the row, while its head starts as the default picture and is replaced when the sender's photo
 * arrives. Rows come and go only between the model's begin and end calls, which attached views
 * rely on.
 */
#include "app/view/chat/ChatListModel.h"
#include "app/utils/ChatHtml.h"
#include "app/utils/UserUtils.h"
#include "app/view/chat/ChatPictures.h"

#include <QColor>

namespace vexa::app {

// A limit of zero or less counts as 1, so the row just appended is never the one dropped.
ChatListModel::ChatListModel(int limit, QObject* parent)
    : QAbstractListModel(parent)
    , limit_(std::max(1, limit)) {}

int ChatListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QHash<int, QByteArray> ChatListModel::roleNames() const {
    return {{KindRole, "kind"}, {NickNameRole, "nickName"}, {NameColorRole, "nameColor"}, {TimeRole, "time"},
            {HtmlRole, "html"}, {HeadRole, "head"},         {UserIdRole, "userId"}};
}

QVariant ChatListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const Row& row = rows_.at(index.row());
    switch (role) {
    case KindRole:
        return row.kind == Kind::Chat     ? QStringLiteral("chat")
               : row.kind == Kind::System ? QStringLiteral("system")
                                          : QStringLiteral("time");
    case NickNameRole:
        return row.chat->nickName;
    case NameColorRole:
        return QColor::fromRgb(UserUtils::getColorByRoleId(row.chat->roldId));
    case TimeRole:
        return row.chat->dataStr;
    case HtmlRole:
        // Received chat HTML is outside input: only the chat's own markup of it is shown.
        if (row.html.isNull() && row.kind != Kind::Time) {
            row.html = ChatHtml::reduce(row.chat->content);
            // Null marks a row not yet reduced, so a null result is stored as a non-null string;
            // otherwise each request would reduce the content again.
            if (row.html.isNull()) row.html = QLatin1String("");
        }
        return row.html;
    case HeadRole:
        return row.head;
    case UserIdRole:
        return row.chat->userId;
    default:
        return {};
    }
}

ChatListModel::Row ChatListModel::makeRow(Kind kind, const lib::ChatVOPtr& chat) const {
    Row row;
    row.kind = kind;
    row.chat = chat;
    if (kind == Kind::Chat) row.head = ChatPictures::instance().defaultHead(chat->sex);
    return row;
}

void ChatListModel::append(Kind kind, const lib::ChatVOPtr& chat) {
    if (!chat) return;
    const int at = int(rows_.size());
    beginInsertRows({}, at, at);
    rows_.append(makeRow(kind, chat));
    endInsertRows();
    // With a limit of 3 and three rows, the new row makes four and row 0 goes. The count is 3
    // before and after, so countChanged stays silent.
    if (rows_.size() > limit_) {
        beginRemoveRows({}, 0, 0);
        rows_.removeFirst(); // the row and what it held go now, not when the event loop is idle
        endRemoveRows();
    } else {
        emit countChanged();
    }
}

void ChatListModel::reset(const IChatOutputView::Rows& rows) {
    beginResetModel();
    rows_.clear();
    // 250 rows with a limit of 200 start at 50. Null records in that range are skipped, not
    // replaced by older ones.
    const qsizetype from = std::max<qsizetype>(0, rows.size() - limit_);
    for (qsizetype i = from; i < rows.size(); ++i)
        if (rows[i].second) rows_.append(makeRow(rows[i].first, rows[i].second));
    endResetModel();
    emit countChanged();
}

void ChatListModel::clear() {
    if (rows_.isEmpty()) return;
    beginResetModel();
    rows_.clear();
    endResetModel();
    emit countChanged();
}

void ChatListModel::updateHead(int userId, const QImage& photo) {
    if (photo.isNull()) return;
    // The scan runs to the end because one sender may have many rows; naming only HeadRole spares
    // the delegates a new read of the text.
    for (int i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        if (row.kind != Kind::Chat || row.chat->userId != userId) continue;
        row.head = photo;
        const QModelIndex at = index(i);
        emit dataChanged(at, at, {HeadRole});
    }
}

} // namespace vexa::app
