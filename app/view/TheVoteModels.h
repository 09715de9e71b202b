#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// One option toggle of the vote pop-up: its letter and whether it is chosen.
struct VoteOption {
    QString letter;
    bool chosen = false;
};

// One result bar: the option's letter, its voters, its share and the names for the tip.
struct VoteResultBar {
    QString letter;
    int count = 0;
    int percent = 0;
    qreal barHeight = 0;
    QColor colour;
    QString tip;
};

// The options as rows; a tap changes only the rows whose choice changed.
class TheVoteOptions : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the vote's option rows")
public:
    enum Role { LetterRole = Qt::UserRole + 1, ChosenRole };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(int size);
    void setChosen(int row, bool chosen);
    const QList<VoteOption>& rows() const { return rows_; }

private:
    QList<VoteOption> rows_;
};

// The result bars as rows, set all at once when the results come.
class TheVoteResults : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the vote's result rows")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
public:
    enum Role { LetterRole = Qt::UserRole + 1, CountRole, PercentRole, BarHeightRole, ColourRole, TipRole };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void set(QList<VoteResultBar> rows);
    int count() const { return int(rows_.size()); }
    const QList<VoteResultBar>& rows() const { return rows_; }

signals:
    void countChanged();

private:
    QList<VoteResultBar> rows_;
};

} // namespace vexa::app
