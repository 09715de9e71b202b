/*
 * Two flat list models feed the vote pop-up's look. The options are rebuilt for a vote and then
 * changed one row at a time; the result bars are replaced as a whole. Changes are announced
 * through the model's signals, so the rows must be altered only through these methods.
 */
#include "app/view/TheVoteModels.h"

namespace vexa::app {

int TheVoteOptions::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant TheVoteOptions::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const VoteOption& row = rows_[index.row()];
    if (role == LetterRole) return row.letter;
    if (role == ChosenRole) return row.chosen;
    return {};
}

QHash<int, QByteArray> TheVoteOptions::roleNames() const {
    return {{LetterRole, "letter"}, {ChosenRole, "chosen"}};
}

void TheVoteOptions::reset(int size) {
    beginResetModel();
    rows_.clear();
    // Size 3 gives A, B and C, all unchosen; 65 is the character code of A.
    for (int i = 0; i < size; ++i)
        rows_.append(VoteOption{QString(QChar(65 + i)), false});
    endResetModel();
}

void TheVoteOptions::setChosen(int row, bool chosen) {
    // An unchanged choice ends here, so the look hears of real changes only.
    if (row < 0 || row >= rows_.size() || rows_[row].chosen == chosen) return;
    rows_[row].chosen = chosen;
    emit dataChanged(index(row), index(row), {ChosenRole});
}

int TheVoteResults::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant TheVoteResults::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const VoteResultBar& row = rows_[index.row()];
    switch (role) {
    case LetterRole:
        return row.letter;
    case CountRole:
        return row.count;
    case PercentRole:
        return row.percent;
    case BarHeightRole:
        return row.barHeight;
    case ColourRole:
        return row.colour;
    case TipRole:
        return row.tip;
    default:
        return {};
    }
}

QHash<int, QByteArray> TheVoteResults::roleNames() const {
    return {{LetterRole, "letter"},       {CountRole, "voters"},  {PercentRole, "percent"},
            {BarHeightRole, "barHeight"}, {ColourRole, "colour"}, {TipRole, "tip"}};
}

void TheVoteResults::set(QList<VoteResultBar> rows) {
    // Compared first, since rows_ is about to be replaced. countChanged() waits until after the
    // reset, so its listeners read the new count.
    const bool sizeChanges = rows.size() != rows_.size();
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    if (sizeChanges) emit countChanged();
}

} // namespace vexa::app
