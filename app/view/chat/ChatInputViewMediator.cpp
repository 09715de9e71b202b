/*
 * Connects the chat bar to the application in both directions. Context events set the bar's
 * smileys, texts, orientation and enabled buttons, while the bar's notices become context events
 * or go straight back to the view as edits. Sent text is read from the bar, turned into HTML and
 * dispatched before the input is closed. A timer for the filter tip and a swipe listener live as
 * long as the registration and are released in onRemove().
 */
#include "app/view/chat/ChatInputViewMediator.h"
#include "app/view/richtext/TextInputEvent.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/ChatInputPanelEvent.h"
#include "lib/events/ChatOutPanelEvent.h"
#include "lib/events/ChatToolBarViewEvent.h"
#include "lib/events/RootEvent.h"
#include "lib/events/ScreenRotationStatusEvent.h"
#include "lib/events/TopStatusContainerEvent.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/SmileyDataHelper.h"
#include "lib/utils/TalvorStyle.h"
#include "lib/utils/UIHelper.h"
#include "platform/ITimerService.h"
#include "platform/input/ISwipeGestures.h"

#include <QList>
#include <utility>

namespace vexa::app {

using lib::ChatToolBarViewEvent;

namespace {
// The ampersand is replaced first. Done last, it would turn the "&lt;" made from a less-than sign
// into "&amp;lt;", and the reader would see the code instead of the sign.
QString references(QString piece) {
    return piece.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
}
constexpr int INPUT_SIZE = 24;
} // namespace

QString ChatInputViewMediator::toMessageHtml(const QString& text) {
    // The pieces in order, each known as link or text from the split itself, never by searching the
    // markup built so far.
    QList<std::pair<QString, bool>> pieces;
    // End of the last link taken. In a text of 10 characters with a link at 3 to 7, the pieces are
    // 0 to 3 as text, 3 to 7 as link and 7 to 10 as text.
    qsizetype from = 0;
    for (auto it = lib::UIHelper::URL_PATTERN.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // An empty match would add a link with nothing in it.
        if (match.capturedLength() == 0) continue;
        if (match.capturedStart() > from)
            pieces.append({text.mid(from, match.capturedStart() - from), false});
        pieces.append({match.captured(), true});
        from = match.capturedEnd();
    }
    // The rest after the last link, or the whole text if there was none.
    if (from < text.size()) pieces.append({text.mid(from), false});

    QString html;
    for (const auto& [piece, link] : std::as_const(pieces)) {
        if (link) {
            // Only the target gets a scheme, as without one it would be taken as a relative path;
            // the visible text stays as typed.
            const QString address = piece.startsWith(QStringLiteral("www."), Qt::CaseInsensitive)
                                        ? QStringLiteral("http://") + piece
                                        : piece;
            html += QStringLiteral(
                        "<font face='Microsoft YaHei,微软雅黑,tahoma,Arial,SimSun' color='#0066ff' size='") +
                    QString::number(INPUT_SIZE) + QStringLiteral("'><u><a target='_blank' href='") +
                    references(address) + QStringLiteral("'>") + references(piece) +
                    QStringLiteral("</a></u></font>");
        } else {
            html += QStringLiteral("<font face='") + lib::TalvorStyle::FONT_12 +
                    QStringLiteral("' color='#333333' size='12'>") + references(piece) +
                    QStringLiteral("</font>");
        }
    }
    return html;
}

void ChatInputViewMediator::resolve() {
    timers_ = inject<platform::ITimerService>();
    users_ = inject<lib::IUserModel>();
    // Swipes are optional: without a mapped service the pointer is null and the picker simply gets
    // no swipes.
    swipes_ = injectIfMapped<platform::ISwipeGestures>();
}

void ChatInputViewMediator::onRegister() {
    // The bar starts with every row hidden; this shows the button row.
    view().closeInput();
    addContextListener(lib::ChatInputPanelEvent::INIT_SMILE_XML, [this](const fw::Event&) {
        // One table serves both sides: the input uses it for the codes and the picker for its
        // page.
        view().setSmileys(lib::SmileyDataHelper::smileyConfig);
        view().createSmilePage(lib::SmileyDataHelper::smileyConfig);
        view().hideSmile();
    });
    listen<ChatToolBarViewEvent>(
        ChatToolBarViewEvent::NEED_ENABLED_CHAT,
        [this](const ChatToolBarViewEvent& on) { view().setRoseEnabled(on.value.toBool()); });
    listen<lib::ChatInputPanelEvent>(lib::ChatInputPanelEvent::UPDATA_CHAT_TYPE,
                                     [this](const lib::ChatInputPanelEvent& kind) {
                                         // Only type 0 has an effect here, and it can enable the
                                         // button but not disable it.
                                         if (kind.chatType == 0) view().setRoseEnabled(true);
                                     });
    addContextListener(lib::TopStatusContainerEvent::SHOW_OR_HIDE_CHAT_CLICK,
                       [this](const fw::Event&) { view().hideSmile(); });
    listen<lib::ScreenRotationStatusEvent>(
        lib::ScreenRotationStatusEvent::ISROTATION,
        [this](const lib::ScreenRotationStatusEvent& turn) { view().setLandscape(turn.isRotation); });
    addContextListener(lib::ChatOutPanelEvent::INIT_LAGEVAGE, [this](const fw::Event&) {
        view().intLanguage();
        const auto self = users_->userself();
        // With no user or no user data the role falls back to -1 instead of being read through a
        // null pointer.
        const int role = self && self->uservo() ? self->uservo()->role : -1;
        using R = lib::UserRoleType;
        // Settled again with each language event, since the role is read only here.
        view().setSayEnabled(role == R::TEACHER || role == R::MEMBER || role == R::VIP_GUEST ||
                             role == R::TECH_SUPPORT);
    });

    ChatInputViewSignals& bar = view().notices;
    // The button and the submit key share send(); the flag tells whether focus and keyboard must
    // also be dropped.
    onView(bar, &ChatInputViewSignals::sendClicked, [this] { send(true); });
    onView(bar, &ChatInputViewSignals::submitted, [this] { send(false); });
    onView(bar, &ChatInputViewSignals::roseClicked,
           [this] { dispatch(ChatToolBarViewEvent(ChatToolBarViewEvent::CLICK_ROST_BTN)); });
    onView(bar, &ChatInputViewSignals::filterClicked, [this](bool on) { filterClicked(on); });
    onView(bar, &ChatInputViewSignals::smileItemClicked,
           [this](const QString& faceName) { view().setSimile(faceName); });
    onView(bar, &ChatInputViewSignals::itemDelClicked, [this] { view().deleteLastChar(); });
    // The application hears the keyboard under the same type as before.
    onView(bar, &ChatInputViewSignals::softKeyboardChanged,
           [this](bool up) { dispatch(lib::RootEvent(lib::RootEvent::SOFTKEYBOARD, up)); });

    // The picker pages itself by swipe: the platform delivers swipes only in its gesture mode, and
    // the picker hears them before the room screen, which would otherwise turn the document's page.
    if (swipes_) {
        swipes_->setGestureInputMode(true);
        swipeListener_ = swipes_->addSwipeListener(
            [this](platform::ISwipeGestures::Swipe& swipe) {
                // A swipe belongs to the picker by where it started, not where it ended.
                if (!view().smileContains(swipe.startedAt())) return;
                swipe.stopImmediatePropagation();
                // Without sideways movement there is no page to turn, yet the swipe has already
                // been kept from the other listeners.
                if (swipe.offsetX() != 0) view().swipeSmile(swipe.offsetX() > 0);
            },
            SMILE_SWIPE_PRIORITY);
    }
}

void ChatInputViewMediator::onRemove() {
    // The timer's callback holds this mediator, so it must not fire after removal; the same goes
    // for the swipe listener.
    stopTip();
    // An id of 0 means none was added, which also covers the case of a null swipe service.
    if (swipeListener_) swipes_->removeSwipeListener(swipeListener_);
    swipeListener_ = 0;
}

void ChatInputViewMediator::send(bool fromButton) {
    if (fromButton) view().takeFocus();
    const QString text = lib::UIHelper::removeReturnCode(view().realText());
    // Nothing to send: the input stays open, though the button has already taken the focus away.
    if (text.isEmpty()) return;
    // The HTML is built before clearInput() empties the field.
    const QString html = toMessageHtml(text);
    view().clearInput();
    lib::ChatInputPanelEvent submit(lib::ChatInputPanelEvent::SUBMIT);
    submit.chatText = html;
    submit.chatType = 0;
    dispatch(submit);
    view().closeInput();
    if (fromButton) dispatch(lib::RootEvent(lib::RootEvent::SOFTKEYBOARD, false));
}

void ChatInputViewMediator::filterClicked(bool on) {
    dispatch(ChatToolBarViewEvent(ChatToolBarViewEvent::CLICK_SEARCHBTN, on));
    // Ends the earlier countdown first. With the filter on at 0, off at 1000 and on again at 2000
    // ms, the old timer would hide the new tip at 3000; now it stays until 5000.
    stopTip();
    if (on) {
        view().showTip();
        tipTimer_ = timers_->setTimeout(TIP_MS, [this] {
            // The timer is spent, so its id is dropped: tipArmed() turns false and stopTip() will
            // not clear it again.
            tipTimer_ = 0;
            view().hideTip();
        });
    } else {
        view().hideTip();
    }
}

void ChatInputViewMediator::stopTip() {
    // The timer service is checked too, as it is set only in resolve().
    if (tipTimer_ && timers_) timers_->clear(tipTimer_);
    tipTimer_ = 0;
}

} // namespace vexa::app
