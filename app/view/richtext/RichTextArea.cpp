/*
 * Shows editable rich text in which smiley codes become icons. Each code in the document is
 * replaced by one placeholder character whose format reserves the icon's room, while the icon
 * itself is an item in a layer over the text field. The entries in _spriteMap tie each icon to its
 * placeholder's index, so every edit has to shift or drop entries before convert looks for new
 * codes and refresh places the icons. readBack goes the other way and puts the codes back in a
 * copy of the document.
 */
#include "app/view/richtext/RichTextArea.h"

#include "app/utils/SmileyCodeMatcher.h"
#include "lib/chat/SmilyIconSprite.h"
#include "lib/utils/FontConstants.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace vexa::app {

namespace {

// The error mark: a white square with a red outline and both diagonals.
class ErrorMark final : public QQuickPaintedItem {
public:
    explicit ErrorMark(QQuickItem* parent)
        : QQuickPaintedItem(parent) {
        setSize(QSizeF(10, 10));
    }
    void paint(QPainter* painter) override {
        painter->fillRect(QRectF(0, 0, 10, 10), Qt::white);
        painter->setPen(QPen(QColor(0xFF0000), 1));
        // Inset by half a pixel, so the 1-pixel outline covers whole pixels and stays inside the
        // 10 x 10 item.
        painter->drawRect(QRectF(0.5, 0.5, 9, 9));
        painter->drawLine(QPointF(0, 0), QPointF(10, 10));
        painter->drawLine(QPointF(10, 0), QPointF(0, 10));
    }
};

// Chat HTML gives font sizes in pixels; the document reads a size attribute as a logical size.
QString withPixelSizes(const QString& html) {
    // A font tag with size="24" gets style="font-size:24px" in its place; the rest of the tag is
    // kept.
    static const QRegularExpression fontSize(
        QStringLiteral(R"((<font\b[^>]*?)\ssize\s*=\s*["']?([0-9]{1,3})["']?)"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = html;
    out.replace(fontSize, QStringLiteral(R"(\1 style="font-size:\2px")"));
    return out;
}

} // namespace

RichTextArea::RichTextArea(qreal width, qreal height, QQuickItem* parent)
    : QQuickItem(parent)
    , _textField(new RichTextField(this))
    , _spriteContainer(new QQuickItem(this)) {
    _textField->setSize(QSizeF(width, height));
    // The icon layer is clipped to the field's box and takes no input itself, so touches reach the text.
    _spriteContainer->setClip(true);
    _spriteContainer->setSize(_textField->size());
    _defaultFormat.setProperty(QTextFormat::FontPixelSize, 14);
    _defaultFormat.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    _defaultFormat.setFontLetterSpacing(0);
    _defaultFormat.setFontFamilies(lib::FontConstants::DEFAULT_FONT.split(QLatin1Char(',')));
    setDefaultFormat();
    setImplicitSize(width, height);

    _textField->onUserEdit = [this](int position, int removed, int added) {
        change(position, removed, added);
    };
    _textField->onKeyPress = [this](QKeyEvent* event) { return keyHandler(event); };
    _textField->onClick = [this] { recordCaret(); };
}

RichTextArea::~RichTextArea() = default;

// The matcher's results are indexes into this table, so both are replaced together. A null table
// turns conversion off; text already shown is not converted here.
void RichTextArea::setSmileys(Table table) {
    smileys_ = std::move(table);
    matcher_ = smileys_ ? std::make_unique<SmileyCodeMatcher>(*smileys_) : nullptr;
}

void RichTextArea::setDefaultFormat() {
    _textField->setTypingFormat(_defaultFormat);
}

void RichTextArea::recordCaret() {
    cursorIndex_ = _textField->caretIndex();
}

// Sets the typing format again at each key, so that text typed beside a placeholder does not take
// over its tag font and spacing.
bool RichTextArea::keyHandler(QKeyEvent*) {
    setDefaultFormat();
    recordCaret();
    return false;
}

// --- the text -----------------------------------------------------------------------------------

void RichTextArea::setRichText(const QString& html) {
    clear();
    _textField->document()->setHtml(withPixelSizes(html));
    // Without a matcher convert would return before reporting the layout, so it is reported here.
    if (html.isEmpty() || !smileys_) {
        textLaidOut();
        return;
    }
    convert();
}

// Text added at the end moves no earlier placeholder, so the entries need no shift.
void RichTextArea::appendRichText(const QString& html) {
    QTextCursor end(_textField->document());
    end.movePosition(QTextCursor::End);
    end.insertHtml(withPixelSizes(html));
    convert();
}

// A negative begin or end stands for that end of the selection; both are then clamped to the text,
// with end never before begin.
void RichTextArea::insertRichText(const QString& text, int begin, int end) {
    if (begin < 0) begin = _textField->selectionBeginIndex();
    if (end < 0) end = _textField->selectionEndIndex();
    const int length = _textField->length();
    begin = std::clamp(begin, 0, length);
    end = std::clamp(end, begin, length);
    // Icons in the replaced range go first, so every entry left at or after begin lies behind the
    // range and can be shifted as one. Replacing 2 characters at 10 with 5 moves those entries by
    // 3.
    removeEntriesIn(begin, end);
    QTextCursor range(_textField->document());
    range.setPosition(begin);
    range.setPosition(end, QTextCursor::KeepAnchor);
    range.insertText(text, _defaultFormat);
    _textField->setCaretIndex(begin + int(text.size()));
    shiftEntries(begin, int(text.size()) - (end - begin), false);
    // convert sets the caret from cursorIndex_, so the position after the inserted text has to be
    // recorded before it runs.
    recordCaret();
    convert();
    foucs();
}

// Drops the icons from begin up to but not including end; their placeholder characters stay in the
// text.
void RichTextArea::removeSprite(int begin, int end) {
    removeEntriesIn(begin, end);
    refresh();
}

void RichTextArea::replaceImageByImgId(int n, const QString& text) {
    QList<int> positions;
    for (const IconEntry& entry : std::as_const(_spriteMap))
        if (entry.item) positions.append(entry.index);
    // Entries are stored in the order they were made, so sorting by index is what makes n count
    // the icons in reading order.
    std::sort(positions.begin(), positions.end());
    if (n < 0 || n >= positions.size()) return;
    insertRichText(text, positions.at(n), positions.at(n) + 1);
}

int RichTextArea::getSpirteCount() const {
    return int(
        std::count_if(_spriteMap.cbegin(), _spriteMap.cend(), [](const IconEntry& e) { return e.item; }));
}

void RichTextArea::clear() {
    // Icons go before the text, so a change reported while the document is emptied finds no
    // entries to move.
    for (IconEntry& entry : _spriteMap)
        destroyItem(entry);
    _spriteMap.clear();
    cursorIndex_ = 0;
    _textField->document()->clear();
    _textField->setCaretIndex(0);
}

void RichTextArea::foucs() {
    if (window()) _textField->forceActiveFocus();
}

// A change with nothing removed or added shifts no icon; it drops those whose placeholder is lost
// and looks for codes again.
void RichTextArea::controlManager(const QString& action) {
    if (action == STATUS_CONVERT)
        convert();
    else if (action == STATUS_CHANGE)
        change(_textField->caretIndex(), 0, 0);
    else if (action == STATUS_SCROLL)
        refresh();
}

// --- conversion ---------------------------------------------------------------------------------

void RichTextArea::convert() {
    // The flag makes change return at once during the edits below, and keeps convert from being
    // entered twice.
    if (!matcher_ || converting_) return;
    converting_ = true;
    const QString plain = _textField->document()->toPlainText();
    // The limit is the room left under MAX_ICONS, counting icons already shown.
    const auto matches = matcher_->find(plain, std::max(0, MAX_ICONS - getSpirteCount()));
    QTextDocument* document = _textField->document();
    // One edit block: the document lays its text out once, not once per code.
    QTextCursor batch(document);
    batch.beginEditBlock();
    int shift = 0;
    for (const SmileyCodeMatcher::Match& match : matches) {
        // Match positions refer to the text before any replacement, so the characters already
        // saved are taken off. With two codes of length 4 at 2 and 10, the second is replaced at
        // 7. This needs the matches in ascending order.
        const int at = int(match.position) - shift;
        const int by = int(match.length) - 1;
        // Moves what lies behind the code before the new entry is added, so the new one is not
        // shifted itself. For a code of length 4 at 5, a caret at 9 moves to 6, and one inside the
        // code also ends at 6, just after the icon.
        shiftEntries(at + 1, -by, true);
        QTextCursor code(document);
        code.setPosition(at);
        code.setPosition(at + int(match.length), QTextCursor::KeepAnchor);
        code.insertText(QString(PLACEHOLDER));
        createIcon(smileys_->at(match.entry), at);
        shift += by;
    }
    batch.endEditBlock();
    // Cleared only after the edit block has ended, so a change reported at its end still meets the
    // guard.
    converting_ = false;
    if (!matches.isEmpty()) {
        // The caret follows its placeholders: a code inserted at the caret leaves it after its icon.
        _textField->setCaretIndex(cursorIndex_);
        recordCaret();
    }
    refresh();
}

void RichTextArea::createIcon(const lib::SmileyVOPtr& entry, int index) {
    const QString& kind = entry->iconType;
    if (kind == TYPE_MOVIECLIP) {
        auto* box = new QQuickItem(_spriteContainer);
        if (entry->iconUrl.isEmpty()) {
            auto* mark = new ErrorMark(box);
            box->setSize(mark->size());
        } else {
            auto* icon = new lib::SmilyIconSprite(box);
            icon->load(entry->iconUrl);
            // The box needs its size before addEntry, which derives the placeholder's font size
            // and spacing from it.
            box->setSize(icon->size());
        }
        addEntry(box, entry, index);
    } else if (kind == TYPE_JPG || kind == TYPE_GIF) {
        // No table of this client holds pictures by address: such an entry shows the error mark.
        auto* box = new QQuickItem(_spriteContainer);
        box->setSize((new ErrorMark(box))->size());
        addEntry(box, entry, index);
    }
    // Pictures of custom entries and unknown kinds make no icon: the placeholder stays bare.
}

// The font family is no real font but a tag of code, kind and item name; change compares it to see
// whether a placeholder is still the one made for its icon. The letter spacing widens the
// character to the icon's width plus 2 to 3 pixels: with an advance of 20.5, own is 18, so an icon
// 24 wide gets a spacing of 6 and takes 26.5.
QTextCharFormat RichTextArea::placeholderFormat(const QString& code, const QString& kind,
                                                const QQuickItem* item) const {
    const int size = int(item->height());
    QTextCharFormat format;
    format.setFontFamilies({code + SEPARATOR + kind + SEPARATOR + item->objectName()});
    format.setProperty(QTextFormat::FontPixelSize, size);
    QFont font(format.fontFamilies().toStringList());
    font.setPixelSize(std::max(1, size));
    const int own = int(std::floor(QFontMetricsF(font).horizontalAdvance(PLACEHOLDER) - 2));
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    format.setFontLetterSpacing(item->width() - own);
    return format;
}

void RichTextArea::addEntry(QQuickItem* item, const lib::SmileyVOPtr& vo, int index) {
    // Named before the format is built, because the name is part of the tag and the counter tells
    // two icons of the same code apart.
    item->setObjectName(QStringLiteral("richTextIcon%1").arg(nextName_++));
    IconEntry entry;
    entry.item = item;
    entry.iconStr = vo->iconStr;
    entry.iconType = vo->iconType;
    entry.iconUrl = vo->iconUrl;
    entry.index = index;
    entry.status = STATUS_INIT;
    const QTextCharFormat format = placeholderFormat(vo->iconStr, vo->iconType, item);
    QTextCursor placeholder(_textField->document());
    placeholder.setPosition(index);
    placeholder.setPosition(index + 1, QTextCursor::KeepAnchor);
    placeholder.mergeCharFormat(format);
    entry.textFormat = format;
    entry.status = STATUS_NORMAL;
    _spriteMap.append(entry);
}

// --- entries ------------------------------------------------------------------------------------

void RichTextArea::shiftEntries(int from, int by, bool moveCaret) {
    if (by == 0) return;
    for (IconEntry& entry : _spriteMap)
        if (entry.item && entry.index >= from) entry.index += by;
    // The caret never ends up before from, even when it stood inside the characters taken out.
    if (moveCaret && cursorIndex_ >= from) cursorIndex_ = std::max(from, cursorIndex_ + by);
}

// Takes the icon out of the scene at once but deletes it later, through the event loop. The entry
// stays in the list with a null item, so callers can use this while looping and sweep the list
// afterwards.
void RichTextArea::destroyItem(IconEntry& entry) {
    if (!entry.item) return;
    for (QQuickItem* child : entry.item->childItems())
        if (auto* icon = qobject_cast<lib::SmilyIconSprite*>(child)) icon->destroy();
    entry.item->setParentItem(nullptr);
    entry.item->deleteLater();
    entry.item = nullptr;
}

void RichTextArea::removeEntriesIn(int begin, int end) {
    for (IconEntry& entry : _spriteMap)
        if (entry.item && entry.index >= begin && entry.index < end) destroyItem(entry);
    _spriteMap.removeIf([](const IconEntry& e) { return !e.item; });
}

void RichTextArea::change(int position, int removed, int added) {
    if (converting_) return;
    setDefaultFormat();
    const int length = _textField->length();
    for (IconEntry& entry : _spriteMap) {
        if (!entry.item) continue;
        // Deleting 3 characters at 4 moves an icon from 8 to 5 and destroys one at 6; typing 2
        // characters at 5 moves an icon from 5 to 7.
        if (entry.index >= position + removed)
            entry.index += added - removed;
        else if (entry.index >= position)
            destroyItem(entry); // its placeholder was deleted
        if (!entry.item) continue;
        const bool outside = entry.index < 0 || entry.index >= length;
        // Catches a placeholder that was overwritten or reformatted although the index arithmetic
        // kept its entry: the character there no longer carries the icon's tag.
        const bool lost =
            entry.status == STATUS_NORMAL && entry.textFormat &&
            _textField->formatAt(entry.index).fontFamilies() != entry.textFormat->fontFamilies();
        if (outside || lost) destroyItem(entry);
    }
    _spriteMap.removeIf([](const IconEntry& e) { return !e.item; });
    // convert adjusts the recorded caret, so it has to start from the position after this edit.
    recordCaret();
    convert();
    recordCaret();
}

// --- placing ------------------------------------------------------------------------------------

void RichTextArea::refresh() {
    for (auto it = _spriteMap.rbegin(); it != _spriteMap.rend(); ++it) {
        QQuickItem* item = it->item;
        if (!item) continue;
        qreal ascent = 0;
        const QRectF box = _textField->charBoundaries(it->index, &ascent);
        // A character without a box hides its icon; the entry is kept, and a later refresh can
        // show it again.
        if (box.isNull()) {
            item->setVisible(false);
            continue;
        }
        const qreal h = item->height();
        const int offset = int(box.height() / 2 > h ? ascent - h : (box.height() - h) / 2);
        item->setPosition(QPointF(box.left() + (box.width() - item->width()) / 2, box.top() + offset));
        item->setVisible(true);
    }
    // The layer has to match the field's place and size, since icon positions are taken from the
    // field and the layer clips them.
    _spriteContainer->setPosition(_textField->position());
    _spriteContainer->setSize(_textField->size());
    textLaidOut();
}

void RichTextArea::resizeTo(qreal width, qreal height) {
    _textField->setSize(QSizeF(width, height));
    setImplicitSize(width, height);
    refresh();
}

void RichTextArea::autoAdjust() {
    resizeTo(_textField->width(), _textField->height());
}

// --- reading back -------------------------------------------------------------------------------

QString RichTextArea::readBack(bool html) const {
    // Works on a clone, so the shown text, its icons and the caret stay untouched.
    std::unique_ptr<QTextDocument> copy(_textField->document()->clone());
    QList<IconEntry> sorted;
    for (const IconEntry& entry : _spriteMap)
        if (entry.item) sorted.append(entry);
    std::sort(sorted.begin(), sorted.end(),
              [](const IconEntry& a, const IconEntry& b) { return a.index < b.index; });
    QTextCursor batch(copy.get());
    batch.beginEditBlock();
    // From the last icon to the first: a code is usually longer than its placeholder, and putting
    // it in would move the indexes behind it.
    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it) {
        QTextCursor placeholder(copy.get());
        placeholder.setPosition(it->index);
        placeholder.setPosition(it->index + 1, QTextCursor::KeepAnchor);
        placeholder.insertText(it->iconStr, _defaultFormat);
    }
    batch.endEditBlock();
    if (html) return copy->toHtml();
    QString plain = copy->toPlainText();
    const QString visible = _textField->document()->toPlainText();
    // Trailing breaks are cut unless the shown text itself ends with one.
    const bool endsWithBreak = visible.endsWith(QLatin1Char('\n')) || visible.endsWith(QLatin1Char('\r'));
    if (!endsWithBreak)
        while (plain.endsWith(QLatin1Char('\n')) || plain.endsWith(QLatin1Char('\r')))
            plain.chop(1);
    return plain;
}

QString RichTextArea::richText() const {
    return readBack(true);
}

QString RichTextArea::realText() const {
    return readBack(false);
}

} // namespace vexa::app
