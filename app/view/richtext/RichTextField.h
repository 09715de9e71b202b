#pragma once

#include <QQuickPaintedItem>
#include <QTextCursor>
#include <QTextDocument>
#include <array>
#include <functional>

namespace vexa::app {

// The text field of the rich text controls: a QTextDocument drawn into the scene, with a caret and
// simple editing when it is editable. It keeps per-character formats, gives the box of a character
// and its line, and tells its owner of clicks, keys, text input (which the owner may refuse) and of
// the edits the user makes.
class RichTextField : public QQuickPaintedItem {
    Q_OBJECT
public:
    explicit RichTextField(QQuickItem* parent = nullptr);

    QTextDocument* document() { return &document_; }
    const QTextDocument* document() const { return &document_; }

    bool editable() const { return editable_; }
    void setEditable(bool editable);
    void setWordWrap(bool wrap);

    int caretIndex() const { return cursor_.position(); }
    void setCaretIndex(int index);
    int selectionBeginIndex() const { return cursor_.selectionStart(); }
    int selectionEndIndex() const { return cursor_.selectionEnd(); }
    int length() const { return document_.characterCount() - 1; }

    // The box of the character at index in the field's pixels, and its line's ascent; an empty box
    // when there is no such character.
    QRectF charBoundaries(int index, qreal* lineAscent = nullptr) const;
    qreal textHeight() const;
    // Where the caret stands, in the field's pixels.
    QRectF caretRect() const;
    static constexpr qreal caretWidth = 2;
    QTextCharFormat formatAt(int index) const;
    // What typed text is given, so it never takes on the format of a placeholder before it.
    void setTypingFormat(const QTextCharFormat& format) { typingFormat_ = format; }

    // Hooks of the owner. A key hook returns true when it has handled the key; the input hook
    // returns false to refuse a text.
    std::function<bool(QKeyEvent*)> onKeyPress;
    std::function<void(QKeyEvent*)> onKeyRelease;
    std::function<bool(const QString&)> acceptInput;
    std::function<void()> onClick;
    std::function<void(int position, int removed, int added)> onUserEdit;

    void paint(QPainter* painter) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void typed(const QString& text);
    void edit(const std::function<void()>& change);

    QTextDocument document_;
    QTextCursor cursor_;
    bool editable_ = true;
    QTextCharFormat typingFormat_;
    bool userEditing_ = false;
    QList<std::array<int, 3>> pendingEdits_;
};

} // namespace vexa::app
