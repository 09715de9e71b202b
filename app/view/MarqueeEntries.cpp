/*
 * Mirrors the ticker's entries as list rows, so that a view can bind to them without touching the
 * ticker. refresh() compares each entry with the stored row and signals just the rows that differ;
 * data() serves the stored copy.
 */
#include "app/view/MarqueeEntries.h"
#include "app/view/MarqueeSp.h"

namespace vexa::app {

MarqueeEntries::MarqueeEntries(QObject* parent)
    : QAbstractListModel(parent)
    , rows_(3) {}

int MarqueeEntries::rowCount(const QModelIndex& parent) const {
    // The list is flat, so no row has children.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant MarqueeEntries::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const Row& row = rows_[index.row()];
    switch (role) {
    case LaneXRole:
        return row.laneX;
    case TextRole:
        return row.text;
    case EntryWidthRole:
        return row.width;
    default:
        return {};
    }
}

QHash<int, QByteArray> MarqueeEntries::roleNames() const {
    return {{LaneXRole, "laneX"}, {TextRole, "entryText"}, {EntryWidthRole, "entryWidth"}};
}

void MarqueeEntries::refresh(const MarqueeSp& ticker) {
    // The rows index the ticker's array of three directly, so rows_ must never hold more than
    // three.
    for (int i = 0; i < int(rows_.size()); ++i) {
        const MarqueeItem& item = ticker.entries()[size_t(i)];
        // While an entry just slides, laneX stays put: x 100 at frame 5 gives 105, and so does x
        // 99 at frame 6.
        Row now{ticker.laneX(i), item.width, item.text()};
        Row& was = rows_[i];
        if (now.laneX == was.laneX && now.width == was.width && now.text == was.text) continue;
        // Stored before the signal, because a view reads data() again while handling it.
        was = std::move(now);
        emit dataChanged(index(i), index(i));
    }
}

} // namespace vexa::app
