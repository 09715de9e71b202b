/*
 * Fits a wrapped text field to its text. Setting a width rewraps the document, measures the last
 * character that is not a trailing break and derives the height from it, while setting a height
 * takes the value as given. Both then call refresh() and end in drawMask(), which gives the icon
 * layer and the control's implicit size the same extent.
 */
#include "app/view/richtext/RichTextEx.h"

#include "lib/utils/SmileyDataHelper.h"

namespace vexa::app {

RichTextEx::RichTextEx(qreal width, qreal height, QQuickItem* parent)
    : RichTextArea(width, height, parent) {
    _textField->setWordWrap(true);
    _textField->setEditable(false);
    _textField->document()->setTextWidth(width);
    if (lib::SmileyDataHelper::smileyConfig) setSmileys(lib::SmileyDataHelper::smileyConfig);
}

int RichTextEx::getNewLineCount(const QString& text) {
    int count = 0;
    for (auto it = text.crbegin();
         it != text.crend() && (*it == QLatin1Char('\n') || *it == QLatin1Char('\r')); ++it)
        ++count;
    return count;
}

void RichTextEx::drawMask(qreal width, qreal height) {
    _spriteContainer->setSize(QSizeF(width, height));
    setImplicitSize(width, height);
}

void RichTextEx::setTextWidth(qreal width) {
    _textField->setWidth(width);
    _textField->document()->setTextWidth(width);
    // The bottom of the last character that is not a trailing line break; 21 for no such character.
    const QString plain = _textField->document()->toPlainText();
    // For "ab\n\n" the size is 4 and two breaks trail, so last is 1, the "b". An empty text or one
    // of breaks alone gives -1.
    const int last = int(plain.size()) - getNewLineCount(plain) - 1;
    const QRectF box = last >= 0 ? _textField->charBoundaries(last) : QRectF();
    _height = box.isNull() ? 21 : box.bottom();
    // textHeight() also counts trailing empty lines and the document's margin, so the field may be
    // taller than _height; drawMask() is given _height alone.
    _textField->setHeight(std::max(_height, _textField->textHeight()));
    refresh();
    drawMask(width, _height);
}

void RichTextEx::setTextHeight(qreal height) {
    _height = height;
    _textField->setHeight(height);
    refresh();
    drawMask(_textField->width(), height);
}

} // namespace vexa::app
