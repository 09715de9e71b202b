/*
 * Draws a QTextDocument as a scene item and turns keys, input method commits and clicks into moves
 * of one cursor and edits of the document. New text goes through typed(), which asks acceptInput,
 * and then edit(), which collects the document's change reports and hands them to onUserEdit once
 * the change is complete. Changes made to the document from outside are not reported that way and
 * only cause a repaint. The same cursor holds caret and selection, and the geometry queries read
 * the document's own layout.
 */
#include "app/view/richtext/RichTextField.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethod>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <cmath>

namespace vexa::app {

RichTextField::RichTextField(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , cursor_(&document_) {
    document_.setDocumentMargin(2);
    document_.setUndoRedoEnabled(false);
    setAcceptedMouseButtons(Qt::LeftButton);
    setFlag(ItemAcceptsInputMethod, true);
    setActiveFocusOnTab(true);
    // This signal arrives while an edit is still under way, so the numbers are only stored here.
    // The flag keeps changes made by the owner's code from being reported as the user's.
    connect(&document_, &QTextDocument::contentsChange, this, [this](int position, int removed, int added) {
        if (userEditing_) pendingEdits_.append({position, removed, added});
        update();
    });
    connect(document_.documentLayout(), &QAbstractTextDocumentLayout::update, this, [this] { update(); });
}

void RichTextField::setEditable(bool editable) {
    editable_ = editable;
    setFlag(ItemAcceptsInputMethod, editable);
    update();
}

void RichTextField::setWordWrap(bool wrap) {
    QTextOption option = document_.defaultTextOption();
    // The wrapping mode breaks inside a word only where the word does not fit on a line by itself.
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    document_.setDefaultTextOption(option);
}

// An index past either end is clamped, so one that is too large puts the caret after the last
// character. Setting the position also drops the selection.
void RichTextField::setCaretIndex(int index) {
    cursor_.setPosition(std::clamp(index, 0, length()));
    update();
}

void RichTextField::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Lines depend on the width alone, so a change of height does not lay the text out again.
    if (newGeometry.width() != oldGeometry.width()) document_.setTextWidth(newGeometry.width());
}

QRectF RichTextField::charBoundaries(int index, qreal* lineAscent) const {
    if (index < 0 || index >= length()) return {};
    const QTextBlock block = document_.findBlock(index);
    document_.documentLayout()->blockBoundingRect(block); // lays the block out when it is not yet
    const QTextLayout* layout = block.layout();
    if (!layout) return {};
    const int inBlock = index - block.position();
    // A block's length counts its separator: "abc" has length 4, so places 0 to 2 have a box and
    // place 3 gives an empty one.
    if (inBlock >= block.length() - 1) return {}; // the block's own separator has no box
    const QTextLine line = layout->lineForTextPosition(inBlock);
    if (!line.isValid()) return {};
    // Lines lie relative to their layout's position, which is the block's place in the document.
    const QPointF origin = layout->position();
    // The edges are the caret places before and after the character. In right-to-left text the
    // second lies to the left of the first, hence the min and abs below.
    const qreal left = line.cursorToX(inBlock);
    const qreal right = line.cursorToX(inBlock + 1);
    if (lineAscent) *lineAscent = line.ascent();
    return QRectF(origin.x() + std::min(left, right), origin.y() + line.y(), std::abs(right - left),
                  line.height());
}

qreal RichTextField::textHeight() const {
    return document_.size().height();
}

// charFormat() tells the format of the character before the cursor's position, so the cursor must
// end at index + 1 to read the one at index. The index must name an existing character. The
// const_cast is there because QTextCursor takes a mutable document; nothing is changed through it.
QTextCharFormat RichTextField::formatAt(int index) const {
    QTextCursor at(const_cast<QTextDocument*>(&document_));
    at.setPosition(index);
    at.setPosition(index + 1, QTextCursor::KeepAnchor);
    return at.charFormat();
}

void RichTextField::paint(QPainter* painter) {
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, QColor(0x333333));
    if (cursor_.hasSelection()) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = cursor_;
        selection.format.setBackground(QColor(0x1CB0E7));
        selection.format.setForeground(Qt::white);
        context.selections.append(selection);
    }
    painter->setClipRect(boundingRect());
    document_.documentLayout()->draw(painter, context);
    // The layout's own caret inverts the pixels below it, and below it this item's buffer is
    // transparent: it came out white on the white input box. Drawn in the text colour instead.
    if (editable_ && hasActiveFocus()) painter->fillRect(caretRect(), QColor(0x333333));
}

QRectF RichTextField::caretRect() const {
    const int position = cursor_.position();
    const QTextBlock block = document_.findBlock(position);
    document_.documentLayout()->blockBoundingRect(block); // lays the block out when it is not yet
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout ? layout->lineForTextPosition(position - block.position()) : QTextLine();
    // An empty field has only the document's default line: the caret takes the height of what is typed.
    if (!line.isValid() || length() == 0) {
        const qreal margin = document_.documentMargin();
        return QRectF(margin, margin, caretWidth, QFontMetricsF(typingFormat_.font()).height());
    }
    const QPointF origin = layout->position();
    const qreal x = origin.x() + line.cursorToX(position - block.position());
    return QRectF(std::floor(x), origin.y() + line.y(), caretWidth, line.height());
}

// Runs a change with recording on, then reports what was recorded. The flag is cleared and the
// list emptied before the first call of onUserEdit, so edits the owner makes inside the hook are
// not recorded, and the loop runs over a list of its own.
void RichTextField::edit(const std::function<void()>& change) {
    userEditing_ = true;
    change();
    userEditing_ = false;
    // Told after the edit, so the owner may change the document itself.
    const auto edits = std::exchange(pendingEdits_, {});
    if (onUserEdit)
        for (const auto& [position, removed, added] : edits)
            onUserEdit(position, removed, added);
}

void RichTextField::typed(const QString& text) {
    // The hook sees the whole text at once, so a commit of several characters is taken or refused
    // as a unit and never cut to fit.
    if (text.isEmpty() || (acceptInput && !acceptInput(text))) return;
    edit([&] { cursor_.insertText(text, typingFormat_); });
}

void RichTextField::keyPressEvent(QKeyEvent* event) {
    // The owner's hook comes before the editable check, so it hears the keys of a read-only field
    // too.
    if (onKeyPress && onKeyPress(event)) return;
    if (!editable_) {
        event->ignore();
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // With Shift the anchor stays behind and a move extends the selection; without it the anchor
    // follows and the selection ends.
    const auto move = shift ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    switch (event->key()) {
    case Qt::Key_Backspace:
        // Both this and deleteChar() below remove the whole selection when there is one, and a
        // single character otherwise.
        edit([&] { cursor_.deletePreviousChar(); });
        break;
    case Qt::Key_Delete:
        edit([&] { cursor_.deleteChar(); });
        break;
    case Qt::Key_Left:
        cursor_.movePosition(QTextCursor::Left, move);
        break;
    case Qt::Key_Right:
        cursor_.movePosition(QTextCursor::Right, move);
        break;
    case Qt::Key_Home:
        cursor_.movePosition(QTextCursor::StartOfLine, move);
        break;
    case Qt::Key_End:
        cursor_.movePosition(QTextCursor::EndOfLine, move);
        break;
    default:
        // Keys without text, such as F1, and control characters, such as Escape or Tab, must not
        // enter the document. Apart from line breaks they are ignored, so other items can still
        // act on them.
        if (event->text().isEmpty() || event->text().at(0).category() == QChar::Other_Control) {
            // Enter arrives as "\r": the input hook decides, and a chat input refuses it.
            if (event->text() == QLatin1String("\r") || event->text() == QLatin1String("\n"))
                typed(event->text());
            else
                event->ignore();
            return;
        }
        typed(event->text());
    }
    update();
}

void RichTextField::keyReleaseEvent(QKeyEvent* event) {
    if (onKeyRelease) onKeyRelease(event);
}

void RichTextField::inputMethodEvent(QInputMethodEvent* event) {
    if (!editable_) return;
    // Only the committed string is used, so a composition in progress leaves the document as it is
    // until it is confirmed.
    typed(event->commitString());
    update();
}

QVariant RichTextField::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled:
        return editable_;
    case Qt::ImCursorPosition:
        return cursor_.position();
    case Qt::ImCursorRectangle:
        return caretRect();
    default:
        return QQuickPaintedItem::inputMethodQuery(query);
    }
}

void RichTextField::mousePressEvent(QMouseEvent* event) {
    if (editable_) {
        forceActiveFocus();
        // FuzzyHit takes the nearest caret place for a click beside the text. A result of -1 means
        // there is none, and the caret stays where it was.
        const int at = document_.documentLayout()->hitTest(event->position(), Qt::FuzzyHit);
        if (at >= 0) cursor_.setPosition(at);
        update();
    }
    if (onClick) onClick();
    // The click is told in either mode, but a read-only field leaves the press unaccepted, so
    // items beneath it can still receive it.
    event->setAccepted(editable_);
}

void RichTextField::focusInEvent(QFocusEvent* event) {
    QQuickPaintedItem::focusInEvent(event);
    // paint() draws the caret only with active focus, so gaining or losing focus needs a repaint.
    update();
}

void RichTextField::focusOutEvent(QFocusEvent* event) {
    QQuickPaintedItem::focusOutEvent(event);
    update();
}

} // namespace vexa::app
