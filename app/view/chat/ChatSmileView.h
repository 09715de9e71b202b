#pragma once

#include "app/view/chat/ChatSmileViewCells.h"
#include "framework/View.h"
#include "lib/chat/SmileyVO.h"

#include <QList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

namespace vexa::app {

// The paged smiley picker: pages of 7 x 3 cells, 20 smileys and the delete cell each, a dot per page.
class ChatSmileView : public fw::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the chat bar, drawn by its look")
    Q_PROPERTY(vexa::app::ChatSmileViewCells* cells READ cells CONSTANT FINAL)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pagesChanged FINAL)
    Q_PROPERTY(int columns READ columns CONSTANT FINAL)
    Q_PROPERTY(int rows READ rows CONSTANT FINAL)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged FINAL)
public:
    static constexpr int COLUMNS = 7;
    static constexpr int ROWS = 3;
    static constexpr int SMILEYS_PER_PAGE = COLUMNS * ROWS - 1;
    static constexpr int DOTS_HEIGHT = 30;

    enum class CellKind { Smiley, Empty, Delete };
    struct Cell {
        CellKind kind = CellKind::Empty;
        QString code;    // the smiley's code, its cell's name
        QString iconUrl; // the smiley's icon name
    };
    using Table = std::shared_ptr<const QList<lib::SmileyVOPtr>>;

    explicit ChatSmileView(QQuickItem* parent = nullptr);

    // The pages of a table: the last page is filled up with empty cells; a table whose count is a
    // multiple of the page's smileys ends on a full page, with no empty page after it.
    static QList<QList<Cell>> buildPages(const QList<lib::SmileyVOPtr>& table);
    // Builds the pages once; later calls do nothing.
    void createPage(const Table& table);
    bool built() const { return built_; }

    ChatSmileViewCells* cells() const { return cells_; }
    int pageCount() const { return pageCount_; }
    int columns() const { return COLUMNS; }
    int rows() const { return ROWS; }
    int currentPage() const { return currentPage_; }

    std::function<void(const QString&)> onSmileItemClick;
    std::function<void()> onDelSmileBtnClick;

    Q_INVOKABLE void cellTapped(const QString& code);
    Q_INVOKABLE void deleteTapped();
    Q_INVOKABLE void selectPage(int index);
    // A horizontal swipe inside the picker: to the right the previous page, to the left the next.
    Q_INVOKABLE void swipe(bool toTheRight);

signals:
    void pagesChanged();
    void currentPageChanged();

private:
    Table table_;
    ChatSmileViewCells* cells_;
    int pageCount_ = 0;
    bool built_ = false;
    int currentPage_ = 0;
};

} // namespace vexa::app
