#pragma once

#include "framework/ViewFace.h"
#include "lib/chat/SmileyVO.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <memory>

namespace vexa::app {

// What the chat bar's mediator may do to the bar. Beside the notices below the bar raises, on its
// own bus, the picker's "event.chatToolBarViewEvent.SMILE_ITEM_CLICK" (faceName) and
// "event.chatToolBarViewEvent.ITEM_DEL_CLICK", the soft keyboard's "com.events.view.RootEvent.
// softkeyBoard" and the input's "textInput_submit" (Enter).
class IChatInputView : public virtual fw::ViewFace {
public:
    static inline const QString SEND_CLICK = QStringLiteral("chatInputView.sendClick");
    static inline const QString ROSE_CLICK = QStringLiteral("chatInputView.roseClick");
    // value: the toggle's new state.
    static inline const QString FILTER_CLICK = QStringLiteral("chatInputView.filterClick");

    using Table = std::shared_ptr<const QList<lib::SmileyVOPtr>>;

    // The input's text with its smileys as their codes.
    virtual QString realText() const = 0;
    virtual void clearInput() = 0;
    // The button row again in place of the input row.
    virtual void closeInput() = 0;
    virtual void takeFocus() = 0;
    virtual void setSimile(const QString& code) = 0;
    virtual void deleteLastChar() = 0;
    virtual void setSmileys(Table table) = 0;
    virtual void createSmilePage(Table table) = 0;
    virtual void hideSmile() = 0;
    virtual void setSayEnabled(bool enabled) = 0;
    virtual void setRoseEnabled(bool enabled) = 0;
    virtual void intLanguage() = 0;
    virtual void showTip() = 0;
    virtual void hideTip() = 0;
    virtual void setLandscape(bool landscape) = 0;
    // Whether a swipe that went down at this window point started on the shown smiley picker.
    virtual bool smileContains(QPointF windowPoint) const = 0;
    // A horizontal swipe on the picker: to the right the previous page, to the left the next.
    virtual void swipeSmile(bool toTheRight) = 0;
};

} // namespace vexa::app
