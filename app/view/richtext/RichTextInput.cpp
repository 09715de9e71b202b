/*
 * Makes the display control editable and decides what key presses and releases do to its text. The
 * press handler notes Ctrl and Enter in two flags, which the release handler reads and then
 * resets. Since the input hook refuses typed line breaks, breakAtEnd() puts them in through
 * insertRichText() instead.
 */
#include "app/view/richtext/RichTextInput.h"

#include "app/utils/ChatHtml.h"
#include "app/view/richtext/TextInputEvent.h"

#include <QKeyEvent>

namespace vexa::app {

namespace {
bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

RichTextInput::RichTextInput(qreal width, qreal height, QQuickItem* parent)
    : RichTextEx(width, height, parent) {
    _textField->setEditable(true);
    _textField->onKeyRelease = [this](QKeyEvent* event) { keyReleased(event); };
    _textField->acceptInput = [this](const QString& text) {
        if (text == QLatin1String("\n") || text == QLatin1String("\r")) return false;
        // A limit of 0 or less means no limit. With a limit of 10 and 9 characters present, a text
        // of two makes 11 and is refused whole.
        return maxChars_ <= 0 || _textField->length() + text.size() <= maxChars_;
    };
}

void RichTextInput::setSize(qreal width, qreal height) {
    // This order matters: setTextWidth() derives a height from the text, which setTextHeight()
    // then replaces with the given one.
    setTextWidth(width);
    setTextHeight(height);
}

void RichTextInput::breakAtEnd() {
    const int end = _textField->length();
    insertRichText(QStringLiteral("\n"), end, end);
    _textField->setCaretIndex(_textField->length());
}

bool RichTextInput::keyHandler(QKeyEvent* event) {
    RichTextArea::keyHandler(event);
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    _ctrl = ctrl || event->key() == Qt::Key_Control;
    if (isEnter(event->key())) {
        _enter = true;
        if ((event->modifiers() & Qt::ShiftModifier) || _ctrl)
            breakAtEnd();
        else
            events().dispatchEvent(TextInputEvent(TextInputEvent::SUBMIT, true));
        return true;
    }
    if (event->key() == Qt::Key_Space && _textField->length() > 0 &&
        _textField->selectionEndIndex() == _textField->length()) {
        const QRectF last = _textField->charBoundaries(_textField->length() - 1);
        // For a width of 200, a space at the end gets a break before it once the last character
        // starts at 187 or beyond. The key is still reported as unhandled below, so the space
        // itself can be typed after the break.
        if (!last.isNull() && last.left() >= _textField->width() - 13) breakAtEnd();
    }
    return false;
}

void RichTextInput::keyReleased(QKeyEvent* event) {
    if ((isEnter(event->key()) && _ctrl) || (event->key() == Qt::Key_Control && _enter)) breakAtEnd();
    _ctrl = event->modifiers() & Qt::ControlModifier;
    _enter = false;
}

void RichTextInput::refreshText() {
    // Read before the text is replaced, since that can move the caret; setCaretIndex() clamps it
    // should the new text be shorter.
    const int selectionBegin = _textField->selectionBeginIndex();
    const QString text = realText();
    // Plain text read back is set as text, never as markup.
    setRichText(ChatHtml::escape(text).replace(QLatin1Char('\n'), QStringLiteral("<br/>")));
    _textField->setCaretIndex(selectionBegin);
}

qreal RichTextInput::getCaretPosition() const {
    const int caret = _textField->caretIndex();
    if (caret <= 0) return -1;
    const QRectF box = _textField->charBoundaries(caret - 1);
    // When that character is a block's separator, charBoundaries() gives an empty box and the
    // result is -1.
    return box.isNull() ? -1 : box.bottom();
}

} // namespace vexa::app
