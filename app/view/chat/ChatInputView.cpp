/*
 * Runs the chat bar as a small set of flags: button row, input row, picker, and keyboard or smiley
 * mode. Taps, focus changes, input method reports and calls through the interface alter the flags,
 * then changed() recomputes the height and tells the look to read everything again. What the bar
 * cannot settle itself goes out through notices. The text input and the picker are made at once
 * but move into the look's named host items when the bar enters a window.
 */
#include "app/view/chat/ChatInputView.h"
#include "app/utils/PathDataUtil.h"
#include "app/view/chat/ChatSmileView.h"
#include "app/view/richtext/RichTextInput.h"
#include "app/view/richtext/TextInputEvent.h"
#include "lib/events/ChatToolBarViewEvent.h"
#include "lib/events/RootEvent.h"
#include "lib/utils/LanguageUtil.h"
#include "lib/utils/TalvorStyle.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QScreen>

namespace vexa::app {

namespace {
// Searches depth first and gives the first item with that name, the start item included; a null
// start or no match gives null.
QQuickItem* findNamed(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findNamed(child, name)) return found;
    return nullptr;
}
} // namespace

ChatInputView::ChatInputView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/ChatInputViewLook.qml"), parent)
    , richTextEx_(new RichTextInput(300, 30, this))
    , chatSmileView_(new ChatSmileView(this)) {
    setObjectName(QStringLiteral("chatInputView"));
    richTextEx_->setObjectName(QStringLiteral("richTextEx"));
    // Long text stays on one line, as the field has a fixed height of 30.
    richTextEx_->textField()->setWordWrap(false);
    _textFormat.setFontFamilies({lib::TalvorStyle::FONT_12});
    _textFormat.setProperty(QTextFormat::FontPixelSize, 24);
    _textFormat.setForeground(QColor(0x33, 0x33, 0x33));
    _textFormat.setFontWeight(QFont::Normal);
    _textFormat.setFontItalic(false);
    _textFormat.setFontUnderline(false);
    _textFormat.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    _textFormat.setFontLetterSpacing(0.8);
    richTextEx_->setDefaultTextFormat(_textFormat);
    // Set beside the default format so newly typed characters get the same look.
    richTextEx_->textField()->setTypingFormat(_textFormat);

    richTextEx_->events().addEventListener(TextInputEvent::SUBMIT,
                                           [this](const fw::Event&) { emit notices.submitted(); });
    chatSmileView_->onSmileItemClick = [this](const QString& code) { emit notices.smileItemClicked(code); };
    chatSmileView_->onDelSmileBtnClick = [this] { emit notices.itemDelClicked(); };
    // Losing focus counts as the keyboard closing only while watchingDeactivation_ is set;
    // deliberate moves of focus clear that flag first.
    connect(richTextEx_->textField(), &QQuickItem::activeFocusChanged, this, [this](bool focused) {
        if (!focused && watchingDeactivation_) keyboardDeactivated();
    });
    if (QInputMethod* im = QGuiApplication::inputMethod())
        connect(im, &QInputMethod::visibleChanged, this, [this, im] {
            // The input method serves the whole application, so its appearance counts only if this
            // bar's field has the focus.
            if (im->isVisible() && richTextEx_->textField()->hasActiveFocus())
                keyboardActivated();
            else if (!im->isVisible() && watchingDeactivation_)
                keyboardDeactivated();
        });
    updateHeight();
}

ChatInputView::~ChatInputView() {
    // The item's base clears the field's focus after this object is gone: nothing of it may answer.
    disconnect(richTextEx_->textField(), nullptr, this, nullptr);
    if (QInputMethod* im = QGuiApplication::inputMethod()) disconnect(im, nullptr, this, nullptr);
    // Takes the event filter off the window, which may outlive the bar.
    watchScreenTaps(false);
}

void ChatInputView::itemChange(ItemChange change, const ItemChangeData& value) {
    View::itemChange(change, value);
    // Runs on entering a window. If the hosts were not found, hosted_ stays false and the next
    // scene change tries again.
    if (change == ItemSceneChange && value.window && !hosted_) hostControls();
}

void ChatInputView::hostControls() {
    QQuickItem* inputHost = findNamed(look(), QStringLiteral("richTextInputSp"));
    QQuickItem* smileHost = findNamed(look(), QStringLiteral("smileHost"));
    // Both hosts are needed; with one missing nothing is moved, so the controls are not left half
    // placed.
    if (!inputHost || !smileHost) return;
    hosted_ = true;
    inputHost_ = inputHost;
    richTextEx_->setParentItem(inputHost);
    chatSmileView_->setParentItem(smileHost);
    // Keeps the input 30 high and centred, so a host 50 high puts it at y 10, while the picker
    // fills its host. It runs again on each size change of either host.
    const auto fit = [this, inputHost, smileHost] {
        richTextEx_->setSize(inputHost->width(), 30);
        richTextEx_->setY((inputHost->height() - 30) / 2);
        chatSmileView_->setSize(QSizeF(smileHost->width(), smileHost->height()));
    };
    connect(inputHost, &QQuickItem::widthChanged, this, fit);
    connect(inputHost, &QQuickItem::heightChanged, this, fit);
    connect(smileHost, &QQuickItem::widthChanged, this, fit);
    connect(smileHost, &QQuickItem::heightChanged, this, fit);
    fit();
}

QString ChatInputView::realText() const {
    return richTextEx_->realText();
}

void ChatInputView::clearInput() {
    richTextEx_->clear();
}

void ChatInputView::closeInput() {
    buttonsVisible_ = true;
    inputVisible_ = false;
    changed();
}

void ChatInputView::takeFocus() {
    // Dropping the field's own focus may leave it the window's active item, so in that case the
    // focus is forced onto the window's content item.
    richTextEx_->textField()->setFocus(false);
    if (QQuickWindow* w = window(); w && w->activeFocusItem() == richTextEx_->textField())
        w->contentItem()->forceActiveFocus();
}

void ChatInputView::setSimile(const QString& code) {
    richTextEx_->insertRichText(code);
}

void ChatInputView::deleteLastChar() {
    const int length = richTextEx_->textField()->length();
    // Replaces the last position with nothing: at length 5 the range is 4 to 5. An empty field is
    // left alone, which avoids a start of -1.
    if (length > 0) richTextEx_->insertRichText(QString(), length - 1, length);
}

void ChatInputView::setSmileys(Table table) {
    richTextEx_->setSmileys(std::move(table));
}

void ChatInputView::createSmilePage(Table table) {
    chatSmileView_->createPage(table);
}

bool ChatInputView::smileContains(QPointF windowPoint) const {
    // isVisible() is the effective visibility: a picker inside a hidden bar or chat panel is not shown.
    return chatSmileView_->window() && chatSmileView_->isVisible() &&
           chatSmileView_->contains(chatSmileView_->mapFromScene(windowPoint));
}

void ChatInputView::swipeSmile(bool toTheRight) {
    chatSmileView_->swipe(toTheRight);
}

void ChatInputView::hideSmile() {
    // A picker already closed causes no signal.
    if (!smileVisible_) return;
    smileVisible_ = false;
    changed();
}

void ChatInputView::setSayEnabled(bool enabled) {
    sayEnabled_ = enabled;
    changed();
}

void ChatInputView::setRoseEnabled(bool enabled) {
    roseEnabled_ = enabled;
    changed();
}

void ChatInputView::intLanguage() {
    const auto& texts = lib::LanguageUtil::getInstance();
    labelSay_ = texts.getText(20);
    labelRose_ = texts.getText(21);
    labelFilter_ = texts.getText(22);
    labelSend_ = texts.getText(13);
    // The button row appears with its texts, unless the input row is open in its place.
    if (!inputVisible_) buttonsVisible_ = true;
    changed();
}

void ChatInputView::setLandscape(bool landscape) {
    landscape_ = landscape;
    // The picker has another height in each orientation, so turning closes it.
    smileVisible_ = false;
    changed();
}

QString ChatInputView::iconPath() const {
    // The icon shows what the toggle leads to: the smiley in keyboard mode, the keyboard in smiley
    // mode.
    return showKeyBord_ ? PathDataUtil::inputSmile : PathDataUtil::inputKeyBord;
}

QString ChatInputView::sayPath() const {
    return PathDataUtil::saySomthing;
}

void ChatInputView::sayTapped() {
    if (!sayEnabled_) return;
    buttonsVisible_ = false;
    inputVisible_ = true;
    // The look is told to show the input row before the field is cleared and asked to take focus.
    changed();
    richTextEx_->clear();
    requestKeyboard();
}

void ChatInputView::roseTapped() {
    if (!roseEnabled_) return;
    emit notices.roseClicked();
}

void ChatInputView::filterTapped() {
    // Flipped first, so the notice carries the new state.
    filterOn_ = !filterOn_;
    changed();
    emit notices.filterClicked(filterOn_);
}

void ChatInputView::sendTapped() {
    emit notices.sendClicked();
}

void ChatInputView::toggleTapped() {
    // Flips the mode, then either brings the keyboard up and closes the picker, or the reverse.
    showKeyBord_ = !showKeyBord_;
    if (showKeyBord_) {
        smileVisible_ = false;
        changed();
        requestKeyboard();
        return;
    }
    // Both watches end before takeFocus(). Otherwise the field's loss of focus would count as the
    // keyboard closing, and keyboardDeactivated() would shut the picker just opened.
    watchScreenTaps(false);
    watchingDeactivation_ = false;
    smileVisible_ = true;
    changed();
    takeFocus();
    raiseSoftKeyboard(false);
}

void ChatInputView::requestKeyboard() {
    richTextEx_->textField()->forceActiveFocus();
    // The input method may report itself visible as well, so keyboardActivated() can run more than
    // once for one request; it sets the same flags each time.
    if (QInputMethod* im = QGuiApplication::inputMethod()) im->show();
    // Where no soft keyboard reports itself (a desktop), the request stands for its coming up.
    if (richTextEx_->textField()->hasActiveFocus()) keyboardActivated();
}

void ChatInputView::keyboardActivated() {
    QScreen* screen = window() ? window()->screen() : QGuiApplication::primaryScreen();
    // A missing screen counts as upright.
    const bool upright = !screen || screen->orientation() == Qt::PortraitOrientation ||
                         screen->orientation() == Qt::InvertedPortraitOrientation ||
                         screen->orientation() == Qt::PrimaryOrientation;
    // The height is measured only upright, because the landscape picker has a fixed height. A
    // reported height of 0 keeps the last good value, so the picker never shrinks to nothing.
    if (QInputMethod* im = QGuiApplication::inputMethod(); im && upright && !landscape_) {
        const int height = int(im->keyboardRectangle().height());
        if (height > 0) softKeybordHeight_ = height;
    }
    showKeyBord_ = true;
    smileVisible_ = false;
    changed();
    // From here a tap above the bar closes it, and a loss of focus or a hidden input method counts
    // as the keyboard going down.
    watchScreenTaps(true);
    watchingDeactivation_ = true;
    raiseSoftKeyboard(true);
}

void ChatInputView::keyboardDeactivated() {
    // Focus loss and the input method hiding can both report one closing. Clearing the flag first
    // lets only the first report through.
    watchingDeactivation_ = false;
    smileVisible_ = false;
    changed();
    raiseSoftKeyboard(false);
}

void ChatInputView::watchScreenTaps(bool on) {
    // The old filter goes first, so at most one window is watched and repeated calls do not stack
    // filters.
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    watchedWindow_ = nullptr;
    if (on && window()) {
        watchedWindow_ = window();
        watchedWindow_->installEventFilter(this);
    }
}

bool ChatInputView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::MouseButtonPress) {
        const QPointF at = static_cast<QMouseEvent*>(event)->scenePosition();
        // Only a tap above the bar counts; the input row and the picker are the bar's own.
        if (at.y() < mapToScene(QPointF(0, 0)).y()) {
            watchScreenTaps(false);
            buttonsVisible_ = true;
            inputVisible_ = false;
            smileVisible_ = false;
            showKeyBord_ = true;
            changed();
            raiseSoftKeyboard(false);
        }
    }
    // The event is not consumed, so the tap still reaches whatever lies under it.
    return false;
}

void ChatInputView::raiseSoftKeyboard(bool up) {
    emit notices.softKeyboardChanged(up);
}

void ChatInputView::changed() {
    // The height is set before the signal because shownHeight is announced by stateChanged and
    // must already be right when read.
    updateHeight();
    emit stateChanged();
}

void ChatInputView::updateHeight() {
    // Adds up the visible parts: an input row with the default upright picker gives 60 + 320 =
    // 380, in landscape 60 + 200 = 260, and nothing visible gives 0.
    qreal h = 0;
    if (buttonsVisible_) h += barHeight;
    if (inputVisible_) h += barHeight;
    if (smileVisible_) h += pickerHeight();
    setImplicitHeight(h);
}

} // namespace vexa::app
