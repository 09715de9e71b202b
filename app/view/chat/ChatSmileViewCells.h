#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// The smiley picker's cells, page after page (21 a page): what each shows and the code it carries.
class ChatSmileViewCells : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the picker's cells")
public:
    enum Kind { Smiley, Empty, Delete };
    Q_ENUM(Kind)
    struct Cell {
        Kind kind = Empty;
        QString code; // the smiley's code, its cell's name
        QUrl source;  // the still picture
    };
    enum Role { PageRole = Qt::UserRole + 1, SlotRole, KindRole, CodeRole, SourceRole, NameRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void set(QList<Cell> cells, int perPage);
    const QList<Cell>& cells() const { return cells_; }

private:
    QList<Cell> cells_;
    int perPage_ = 1;
};

} // namespace vexa::app
