#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vexa::app {

class MarqueeSp;

// The ticker's three entries as rows: the text and where it lies on the sliding lane. A row
// changes only when its entry takes a notice, retires or the lane is resynced.
class MarqueeEntries : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the ticker's rows")
public:
    enum Role { LaneXRole = Qt::UserRole + 1, TextRole, EntryWidthRole };

    explicit MarqueeEntries(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Takes the ticker's entries; tells the rows that differ.
    void refresh(const MarqueeSp& ticker);

    QString text(int row) const { return rows_.value(row).text; }
    qreal laneX(int row) const { return rows_.value(row).laneX; }

private:
    struct Row {
        qreal laneX = 0;
        qreal width = 0;
        QString text;
    };
    QList<Row> rows_;
};

} // namespace vexa::app
