#pragma once

#include "app/view/chat/IChatOutputView.h"

#include <QAbstractListModel>
#include <QImage>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// The rows the chat list shows, oldest first, at most `limit` of them: chat rows (head, name in the
// sender's role colour, message), system rows and time rows. A row holds the record it shows and,
// for a chat row, the head picture it draws (shared, never copied per row); a row that leaves the
// list is gone at once, with everything it held.
class ChatListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the chat list's rows")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
public:
    using Kind = IChatOutputView::RowKind;
    enum Role {
        KindRole = Qt::UserRole + 1,
        NickNameRole,
        NameColorRole,
        TimeRole,
        HtmlRole,
        HeadRole,
        UserIdRole
    };

    struct Row {
        Kind kind = Kind::Chat;
        lib::ChatVOPtr chat;
        QImage head;
        mutable QString html; // the reduced content, made when a delegate first asks
    };

    explicit ChatListModel(int limit, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Appends a row and drops the oldest beyond the limit.
    void append(Kind kind, const lib::ChatVOPtr& chat);
    // Shows exactly these rows (the newest `limit` of them) in one change.
    void reset(const IChatOutputView::Rows& rows);
    void clear();
    // The sender's photo for every chat row of that sender; a null picture changes nothing.
    void updateHead(int userId, const QImage& photo);

    int count() const { return int(rows_.size()); }
    const Row& at(int i) const { return rows_.at(i); }
    int limit() const { return limit_; }

signals:
    void countChanged();

private:
    Row makeRow(Kind kind, const lib::ChatVOPtr& chat) const;

    int limit_;
    QList<Row> rows_;
};

} // namespace vexa::app
