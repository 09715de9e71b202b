/*
 * Cuts a smiley table into picker pages of equal size, hands them as one flat cell list to the
 * model the look draws from, and passes taps on to callbacks set by the owner. createPage does the
 * building, once; after that only the current page changes, through selectPage, which swipe uses
 * as well.
 */
#include "app/view/chat/ChatSmileView.h"
#include "app/view/chat/ChatPictures.h"

#include <QUrl>
#include <QVariantMap>

namespace vexa::app {

ChatSmileView::ChatSmileView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/ChatSmileViewLook.qml"), parent)
    , cells_(new ChatSmileViewCells(this)) {
    setObjectName(QStringLiteral("chatSmileView"));
    ChatPictures::addProviderTo(fw::View::qmlEngineForLooks());
}

QList<QList<ChatSmileView::Cell>> ChatSmileView::buildPages(const QList<lib::SmileyVOPtr>& table) {
    QList<QList<Cell>> out;
    QList<Cell> page;
    // Pads the page so that the delete cell lands in its last slot, number 20 of 0 to 20. With 45
    // smileys the pages hold 20, 20 and 5, the last one with 15 empty cells.
    const auto close = [&] {
        while (page.size() < SMILEYS_PER_PAGE)
            page.append(Cell{});
        page.append(Cell{CellKind::Delete, {}, {}});
        out.append(page);
        page.clear();
    };
    for (const lib::SmileyVOPtr& smiley : table) {
        if (!smiley) continue;
        // A new page starts only for a smiley that does not fit: a full last page is the last one.
        if (page.size() == SMILEYS_PER_PAGE) close();
        page.append(Cell{CellKind::Smiley, smiley->iconStr, smiley->iconUrl});
    }
    // An empty table still gives one page, so the delete cell is there even without smileys.
    if (!page.isEmpty() || out.isEmpty()) close();
    return out;
}

void ChatSmileView::createPage(const Table& table) {
    // A null table leaves built_ unset, so a later call with a real table can still build the
    // pages.
    if (built_ || !table) return;
    built_ = true;
    table_ = table;
    QList<ChatSmileViewCells::Cell> cells;
    const QList<QList<Cell>> pages = buildPages(*table);
    for (const QList<Cell>& page : pages) {
        for (const Cell& cell : page) {
            ChatSmileViewCells::Cell c;
            c.kind = cell.kind == CellKind::Smiley   ? ChatSmileViewCells::Smiley
                     : cell.kind == CellKind::Delete ? ChatSmileViewCells::Delete
                                                     : ChatSmileViewCells::Empty;
            c.code = cell.code;
            // The shared picture cache decodes each still once, off the GUI thread, when a page is
            // first drawn: building the pages at start-up decodes nothing.
            if (cell.kind == CellKind::Smiley) c.source = ChatPictures::smileyStillUrl(cell.iconUrl);
            cells.append(c);
        }
    }
    cells_->set(std::move(cells), COLUMNS * ROWS);
    pageCount_ = int(pages.size());
    currentPage_ = 0;
    emit pagesChanged();
    emit currentPageChanged();
}

void ChatSmileView::cellTapped(const QString& code) {
    if (onSmileItemClick) onSmileItemClick(code);
}

void ChatSmileView::deleteTapped() {
    if (onDelSmileBtnClick) onDelSmileBtnClick();
}

void ChatSmileView::selectPage(int index) {
    // A swipe past the first or last page ends here: the page stays and no signal goes out.
    if (index < 0 || index >= pageCount() || index == currentPage_) return;
    currentPage_ = index;
    emit currentPageChanged();
}

void ChatSmileView::swipe(bool toTheRight) {
    selectPage(currentPage_ + (toTheRight ? -1 : 1));
}

} // namespace vexa::app
