#pragma once

#include "framework/ViewFace.h"
#include "lib/chat/SmileyVO.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <memory>

namespace vexa::app {

// What the chat bar raises.
class ChatInputViewSignals : public QObject {
    Q_OBJECT
signals:
    void sendClicked();
    // Enter in the input.
    void submitted();
    void roseClicked();
    // The filter toggle's new state.
    void filterClicked(bool on);
    // The picker's smiley (its code) and its delete button.
    void smileItemClicked(const QString& faceName);
    void itemDelClicked();
    // The soft keyboard came up or went down.
    void softKeyboardChanged(bool up);
};

// What the chat bar's mediator may do to the bar.
class IChatInputView : public virtual fw::ViewFace {
public:
    ChatInputViewSignals notices;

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
