/*
 * Draws one row's HTML through a text document and lays animated icons over its smiley codes. A
 * rebuild loads the HTML, swaps each code for one placeholder character and notes its position;
 * the layout then measures the text, sizes the item and puts an icon item on each noted
 * placeholder. New content needs a rebuild, a new width or centring only a layout, and a new
 * height bound only a new placing of the icons. Icons fetch their frames when first painted and
 * step on a clock shared through ChatPictures.
 */
#include "app/view/chat/ChatRowText.h"
#include "app/utils/SmileyCodeMatcher.h"
#include "lib/utils/FontConstants.h"
#include "lib/utils/SmileyDataHelper.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <cmath>

namespace vexa::app {

namespace {

// The ideographic space: it draws nothing but has a width, so it can hold an icon's place in the
// line.
const QChar PLACEHOLDER(0x3000);
int layouts = 0;

// The chat gives font sizes in pixels; the document reads a size attribute as a logical size.
QString withPixelSizes(const QString& html) {
    // A font tag with size="24" gets style="font-size:24px" in that attribute's place; the first
    // group keeps what stood before it.
    static const QRegularExpression fontSize(
        QStringLiteral(R"((<font\b[^>]*?)\ssize\s*=\s*["']?([0-9]{1,3})["']?)"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = html;
    out.replace(fontSize, QStringLiteral(R"(\1 style="font-size:\2px")"));
    return out;
}

// One matcher per smiley table, made when a row first needs it.
const SmileyCodeMatcher* matcherFor(const std::shared_ptr<QList<lib::SmileyVOPtr>>& table) {
    static std::weak_ptr<QList<lib::SmileyVOPtr>> madeFor;
    static qsizetype madeSize = -1;
    static std::unique_ptr<SmileyCodeMatcher> matcher;
    if (!table) return nullptr;
    // The weak pointer notices a replaced table, even one at the same address, and the size
    // notices entries added in place. The returned matcher lives only until a call with a changed
    // table.
    if (madeFor.lock() != table || madeSize != table->size()) {
        matcher = std::make_unique<SmileyCodeMatcher>(*table);
        madeFor = table;
        madeSize = table->size();
    }
    return matcher.get();
}

// Used both to reserve the room and to place the icon, so the two agree.
QSizeF iconSize(const lib::SmileyVOPtr& smiley) {
    if (smiley->iconType == lib::SmileyVO::MOVIE_CLIP && !smiley->iconUrl.isEmpty()) return QSizeF(24, 24);
    return QSizeF(10, 10); // the error mark
}

// Other kinds still lose their code to a placeholder but get no icon over it; realText can still
// give the code back.
bool drawsIcon(const lib::SmileyVOPtr& smiley) {
    const QString& kind = smiley->iconType;
    return kind == lib::SmileyVO::MOVIE_CLIP || kind == QLatin1String("jpg") || kind == QLatin1String("gif");
}

} // namespace

// --- one icon -----------------------------------------------------------------------------------

ChatSmileyIcon::ChatSmileyIcon(QQuickItem* parent)
    : QQuickPaintedItem(parent) {}

void ChatSmileyIcon::show(const lib::SmileyVOPtr& smiley, QSizeF size) {
    const QString url = smiley->iconType == lib::SmileyVO::MOVIE_CLIP ? smiley->iconUrl : QString();
    setSize(size);
    // Called on every placing, so an icon that keeps its smiley and has its frames goes on from
    // its current frame.
    if (url != iconUrl_ || !looked_) {
        iconUrl_ = url;
        // The frames must go first: follow then sees nothing to animate and leaves the old clock.
        // The follow further down can join only once frames are there.
        frames_.reset();
        follow(); // no frames: it stops following the old smiley's clock
        looked_ = false;
        frame_ = 0;
    }
    setVisible(true);
    follow();
    update();
}

ChatSmileyIcon::~ChatSmileyIcon() {
    if (followed_) ChatPictures::instance().unfollow(followed_);
}

// Brings the clock in line with the icon's state and may be called at any time. It runs only for a
// visible icon in a window with more than one frame; followed_ holds the interval joined, 0 for
// none, so the same clock is left even after the frames are gone.
void ChatSmileyIcon::follow() {
    const bool run = isVisible() && window() && frames_ && frames_->frames.size() > 1;
    if (run && !followed_) {
        followed_ = frames_->intervalMs;
        ticks_ = connect(ChatPictures::instance().follow(followed_), &QTimer::timeout, this, [this] {
            if (!frames_ || frames_->frames.isEmpty()) return;
            // Three frames play as 0, 1, 2, 0.
            frame_ = (frame_ + 1) % int(frames_->frames.size());
            update();
        });
    } else if (!run && followed_) {
        disconnect(ticks_);
        ChatPictures::instance().unfollow(std::exchange(followed_, 0));
    }
}

void ChatSmileyIcon::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged) follow();
}

void ChatSmileyIcon::paint(QPainter* painter) {
    if (iconUrl_.isEmpty()) {
        // The error mark: a white square with a red outline and both diagonals.
        painter->fillRect(QRectF(0, 0, 10, 10), Qt::white);
        painter->setPen(QPen(QColor(0xFF0000), 1));
        // The half pixel puts the one-pixel pen on whole pixels, so the outline fills the mark's
        // outermost ones.
        painter->drawRect(QRectF(0.5, 0.5, 9, 9));
        painter->drawLine(QPointF(0, 0), QPointF(10, 10));
        painter->drawLine(QPointF(10, 0), QPointF(0, 10));
        return;
    }
    if (!looked_) {
        // Decoded when first drawn, once for every row that shows this smiley.
        frames_ = ChatPictures::instance().smiley(iconUrl_);
        // Set even when no frames came back, so an unreadable smiley is not asked for again on
        // each paint.
        looked_ = true;
        follow();
    }
    if (!frames_ || frames_->frames.isEmpty()) return;
    const QImage& frame = frames_->frames.at(frame_ % frames_->frames.size());
    if (!frame.isNull()) painter->drawImage(boundingRect(), frame);
}

// --- the text -----------------------------------------------------------------------------------

ChatRowText::ChatRowText(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    document_.setDocumentMargin(2);
    document_.setUndoRedoEnabled(false);
    QFont font(lib::FontConstants::DEFAULT_FONT.split(QLatin1Char(',')).first());
    font.setFamilies(lib::FontConstants::DEFAULT_FONT.split(QLatin1Char(',')));
    font.setPixelSize(DEFAULT_PIXEL_SIZE);
    font.setLetterSpacing(QFont::AbsoluteSpacing, LETTER_SPACING);
    document_.setDefaultFont(font);
    QTextOption option = document_.defaultTextOption();
    // A word longer than the line is broken inside, so it cannot run past the row's width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document_.setDefaultTextOption(option);
}

ChatRowText::~ChatRowText() = default;

int ChatRowText::layoutCount() {
    return layouts;
}

void ChatRowText::setHtml(const QString& html) {
    // Equal HTML is skipped only when the document holds text; an empty one is built again, so a
    // first call with the initial value still gives the item a size.
    if (html == html_ && !document_.isEmpty()) return;
    html_ = html;
    rebuild();
    emit htmlChanged();
}

void ChatRowText::setSmileys(bool on) {
    if (on == smileys_) return;
    smileys_ = on;
    rebuild();
    emit htmlChanged();
}

void ChatRowText::setCentered(bool on) {
    if (on == centered_) return;
    centered_ = on;
    layout();
    emit htmlChanged();
}

void ChatRowText::setTextWidth(qreal width) {
    width = std::max<qreal>(10, width);
    if (qFuzzyCompare(width, textWidth_)) return;
    textWidth_ = width;
    layout();
}

void ChatRowText::setMaxHeight(qreal height) {
    height = std::max<qreal>(24, height);
    if (qFuzzyCompare(height, maxHeight_)) return;
    maxHeight_ = height;
    // The text keeps its layout and only the visible part changes, but icons near the bottom may
    // now fit or be cut, so they are placed again.
    setHeight(textHeight());
    setImplicitHeight(textHeight());
    placeIcons();
    emit laidOut();
}

void ChatRowText::rebuild() {
    // The noted positions belong to the old document and must go before the new one is laid out.
    codes_.clear();
    placed_.clear();
    document_.setHtml(withPixelSizes(html_));
    const SmileyCodeMatcher* matcher = smileys_ ? matcherFor(lib::SmileyDataHelper::smileyConfig) : nullptr;
    if (matcher) {
        const auto table = lib::SmileyDataHelper::smileyConfig;
        // Codes beyond MAX_ICONS stay as text.
        const auto matches = matcher->find(document_.toPlainText(), MAX_ICONS);
        // One edit block: the document lays its text out once, not once per code.
        QTextCursor batch(&document_);
        batch.beginEditBlock();
        // How far the text has shrunk so far. Codes of four characters at 2 and 10: the first goes
        // in at 2 and shift becomes 3, the second goes in at 7. This needs the matches in
        // ascending order.
        int shift = 0;
        for (const SmileyCodeMatcher::Match& match : matches) {
            const lib::SmileyVOPtr& smiley = table->at(match.entry);
            const int at = int(match.position) - shift;
            QTextCursor code(&document_);
            code.setPosition(at);
            code.setPosition(at + int(match.length), QTextCursor::KeepAnchor);
            QTextCharFormat format = code.charFormat();
            if (drawsIcon(smiley)) {
                // The placeholder reserves the icon's room: its size the icon's height, its spacing the
                // rest of the icon's width.
                const QSizeF box = iconSize(smiley);
                QFont font = document_.defaultFont();
                font.setPixelSize(int(box.height()));
                font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
                // If the placeholder is 24 wide at 24 pixels, own is 22 and the spacing 2, so it
                // takes 26 in the line and the icon keeps a pixel free on each side.
                const int own = int(std::floor(QFontMetricsF(font).horizontalAdvance(PLACEHOLDER) - 2));
                format.setProperty(QTextFormat::FontPixelSize, int(box.height()));
                format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
                format.setFontLetterSpacing(box.width() - own);
                placed_.append({at, smiley});
            }
            code.insertText(QString(PLACEHOLDER), format);
            codes_.append({at, smiley->iconStr});
            shift += int(match.length) - 1;
        }
        batch.endEditBlock();
    }
    // Icons left over from a text with more smileys are hidden and kept for later use.
    for (int i = int(placed_.size()); i < icons_.size(); ++i)
        if (icons_[i]) icons_[i]->setVisible(false);
    layout();
}

void ChatRowText::layout() {
    ++layouts;
    // The width comes first, since the character boxes read below depend on where the lines break.
    document_.setTextWidth(textWidth_);
    // The bottom of the last character that is not a trailing line break; 21 for no such character.
    const QString plain = document_.toPlainText();
    int last = int(plain.size()) - 1;
    while (last >= 0 && (plain[last] == QLatin1Char('\n') || plain[last] == QLatin1Char('\r') ||
                         plain[last] == QChar::ParagraphSeparator))
        --last;
    const QRectF box = last >= 0 ? charBox(last, nullptr) : QRectF();
    height_ = box.isNull() ? 21 : box.bottom();
    contentWidth_ = std::min(textWidth_, document_.idealWidth());
    // A centred text is as wide as its widest line; its owner puts it in the middle.
    const qreal w = centered_ ? contentWidth_ : textWidth_;
    setSize(QSizeF(w, textHeight()));
    setImplicitSize(w, textHeight());
    // Comes after height_ is set, because icons are checked against the text's height.
    placeIcons();
    update();
    emit laidOut();
}

// The box of one character in document coordinates, or a null one when it has no place in a line.
// A block at 10 with length 6 holds characters 10 to 14; 15 is its separator and gives null.
QRectF ChatRowText::charBox(int index, qreal* ascent) const {
    const QTextBlock block = document_.findBlock(index);
    if (!block.isValid()) return {};
    document_.documentLayout()->blockBoundingRect(block); // lays the block out when it is not yet
    const QTextLayout* layout = block.layout();
    if (!layout) return {};
    const int inBlock = index - block.position();
    if (inBlock >= block.length() - 1) return {};
    const QTextLine line = layout->lineForTextPosition(inBlock);
    if (!line.isValid()) return {};
    const QPointF origin = layout->position();
    // In right-to-left text the next cursor position lies to the left, hence the min and abs
    // below.
    const qreal left = line.cursorToX(inBlock);
    const qreal right = line.cursorToX(inBlock + 1);
    if (ascent) *ascent = line.ascent();
    return QRectF(origin.x() + std::min(left, right), origin.y() + line.y(), std::abs(right - left),
                  line.height());
}

void ChatRowText::placeIcons() {
    for (int i = 0; i < placed_.size(); ++i) {
        // Slot i serves the i-th placed smiley, so existing icons are reused and new ones made
        // only when the slots run out.
        if (i >= icons_.size()) icons_.append(new ChatSmileyIcon(this));
        if (!icons_[i]) icons_[i] = new ChatSmileyIcon(this);
        ChatSmileyIcon* icon = icons_[i];
        const auto& [at, smiley] = placed_.at(i);
        qreal ascent = 0;
        const QRectF box = charBox(at, &ascent);
        const QSizeF size = iconSize(smiley);
        // Icons below the row's bound are cut off with the text.
        if (box.isNull() || box.top() + size.height() > textHeight()) {
            icon->setVisible(false);
            continue;
        }
        const qreal h = size.height();
        const int offset = int(box.height() / 2 > h ? ascent - h : (box.height() - h) / 2);
        icon->setPosition(QPointF(box.left() + (box.width() - size.width()) / 2, box.top() + offset));
        icon->show(smiley, size);
    }
}

QString ChatRowText::realText() const {
    QString plain = document_.toPlainText();
    // From the last code to the first: putting a longer code back moves only what follows it, so
    // the earlier positions still hold.
    for (auto it = codes_.crbegin(); it != codes_.crend(); ++it)
        plain.replace(it->first, 1, it->second);
    return plain;
}

QList<ChatSmileyIcon*> ChatRowText::icons() const {
    QList<ChatSmileyIcon*> out;
    for (int i = 0; i < placed_.size() && i < icons_.size(); ++i)
        if (icons_[i] && icons_[i]->isVisible()) out.append(icons_[i]);
    return out;
}

void ChatRowText::paint(QPainter* painter) {
    QAbstractTextDocumentLayout::PaintContext context;
    // The colour for text whose HTML sets none.
    context.palette.setColor(QPalette::Text, QColor(0x333333));
    // The painter's clip cuts a line that is only partly visible; the context's clip lets the
    // layout skip blocks wholly outside.
    painter->setClipRect(QRectF(0, 0, width(), textHeight()));
    context.clip = QRectF(0, 0, width(), textHeight());
    document_.documentLayout()->draw(painter, context);
}

} // namespace vexa::app
