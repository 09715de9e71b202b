/*
 * Serves the picker's flat cell list to QML, working out each cell's page and slot from its row
 * and the page size given to set. A reset replaces the whole list at once.
 */
#include "app/view/chat/ChatSmileViewCells.h"
#include "lib/utils/SmileyDataHelper.h"

namespace vexa::app {

int ChatSmileViewCells::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(cells_.size());
}

QVariant ChatSmileViewCells::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= cells_.size()) return {};
    const Cell& cell = cells_[index.row()];
    switch (role) {
    case PageRole:
        // With 21 cells a page, row 45 is slot 3 of page 2, both counted from 0.
        return index.row() / perPage_;
    case SlotRole:
        return index.row() % perPage_;
    case KindRole:
        return int(cell.kind);
    case CodeRole:
        return cell.code;
    case SourceRole:
        return cell.source;
    case NameRole: {
        // The smiley's name in its table: its code without the sending prefix.
        QString name = cell.code;
        // Only the first prefix that matches is cut; a cell without a code gets an empty name.
        for (const QString& prefix :
             {lib::SmileyDataHelper::SMILEY_PREFIX, lib::SmileyDataHelper::MAGIC_PREFIX})
            if (name.startsWith(prefix)) return name.mid(prefix.size());
        return name;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatSmileViewCells::roleNames() const {
    return {{PageRole, "page"}, {SlotRole, "slot"},     {KindRole, "kind"},
            {CodeRole, "code"}, {SourceRole, "source"}, {NameRole, "name"}};
}

void ChatSmileViewCells::set(QList<Cell> cells, int perPage) {
    beginResetModel();
    cells_ = std::move(cells);
    // At least 1, because data divides by it.
    perPage_ = qMax(1, perPage);
    endResetModel();
}

} // namespace vexa::app
