/*
 * Declares the chat bar's state, the properties its look draws from and the tap methods the look
 * calls back. The look never sets a property: it reports a tap, the bar changes its flags, and one
 * shared signal makes the bindings read again. The mediator side reaches the bar through the
 * overridden interface methods.
 */
#pragma once

#include "app/view/chat/IChatInputView.h"
#include "framework/View.h"

#include <QPointer>
#include <QTextCharFormat>
#include <QtQml/qqmlregistration.h>

namespace vexa::app {

class ChatSmileView;
class RichTextInput;

// The chat bar. Idle it shows the say, flower and only-teacher buttons; the say button swaps them
// for a one-line input with a send button and a smiley/keyboard toggle, and the smiley picker can
// take the soft keyboard's place under it.
class ChatInputView : public fw::View, public IChatInputView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the room screen, drawn by its look")
    Q_PROPERTY(bool buttonsVisible READ buttonsVisible NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool inputVisible READ inputVisible NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool smileVisible READ smileVisible NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool sayEnabled READ sayEnabled NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool roseEnabled READ roseEnabled NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool filterOn READ filterOn NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool landscape READ landscape NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showKeyBord READ showKeyBord NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString labelSay READ labelSay NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString labelRose READ labelRose NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString labelFilter READ labelFilter NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString labelSend READ labelSend NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString iconPath READ iconPath NOTIFY stateChanged FINAL)
    Q_PROPERTY(qreal iconHeight READ iconHeight NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString sayPath READ sayPath CONSTANT FINAL)
    Q_PROPERTY(qreal pickerHeight READ pickerHeight NOTIFY stateChanged FINAL)
    Q_PROPERTY(qreal shownHeight READ implicitHeight NOTIFY stateChanged FINAL)
public:
    // Height of one row; the button row and the input row each take this much when visible.
    static constexpr int barHeight = 60;
    static constexpr int barRadius = 25;

    explicit ChatInputView(QQuickItem* parent = nullptr);
    // Cuts the focus and input method connections and the window filter before the base classes
    // are torn down.
    ~ChatInputView() override;

    QString realText() const override;
    void clearInput() override;
    void closeInput() override;
    void takeFocus() override;
    void setSimile(const QString& code) override;
    void deleteLastChar() override;
    void setSmileys(Table table) override;
    void createSmilePage(Table table) override;
    void hideSmile() override;
    void setSayEnabled(bool enabled) override;
    void setRoseEnabled(bool enabled) override;
    void intLanguage() override;
    // The tip calls of the interface have no effect in this bar.
    void showTip() override {}
    void hideTip() override {}
    void setLandscape(bool landscape) override;
    bool smileContains(QPointF windowPoint) const override;
    void swipeSmile(bool toTheRight) override;

    bool buttonsVisible() const { return buttonsVisible_; }
    bool inputVisible() const { return inputVisible_; }
    bool smileVisible() const { return smileVisible_; }
    bool sayEnabled() const { return sayEnabled_; }
    bool roseEnabled() const { return roseEnabled_; }
    bool filterOn() const { return filterOn_; }
    bool landscape() const { return landscape_; }
    bool showKeyBord() const { return showKeyBord_; }
    QString labelSay() const { return labelSay_; }
    QString labelRose() const { return labelRose_; }
    QString labelFilter() const { return labelFilter_; }
    QString labelSend() const { return labelSend_; }
    QString iconPath() const;
    // Must follow iconPath(): 28 belongs to the smiley icon and 19 to the keyboard icon.
    qreal iconHeight() const { return showKeyBord_ ? 28 : 19; }
    QString sayPath() const;
    // Fixed in landscape; upright it matches the last measured keyboard, so the picker fills the
    // same space.
    qreal pickerHeight() const { return landscape_ ? 200 : softKeybordHeight_; }
    int softKeybordHeight() const { return softKeybordHeight_; }

    RichTextInput* richTextEx() const { return richTextEx_; }
    ChatSmileView* chatSmileView() const { return chatSmileView_; }

    // Taps from the look.
    Q_INVOKABLE void sayTapped();
    Q_INVOKABLE void roseTapped();
    Q_INVOKABLE void filterTapped();
    Q_INVOKABLE void sendTapped();
    Q_INVOKABLE void toggleTapped();

signals:
    // The notify signal of every property that can change. A new state flag must be followed by
    // changed(), or the look keeps the old value.
    void stateChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Moves the input and the picker into the look's host items, once.
    void hostControls();
    void requestKeyboard();
    void keyboardActivated();
    void keyboardDeactivated();
    // Turns the window's event filter on or off; turning it on again replaces the earlier one.
    void watchScreenTaps(bool on);
    // Only sends the notice; it does not itself move the keyboard.
    void raiseSoftKeyboard(bool up);
    void changed();
    void updateHeight();

    // Both controls are made in the constructor and exist before the look's hosts are found.
    RichTextInput* richTextEx_;
    ChatSmileView* chatSmileView_;
    QTextCharFormat _textFormat;
    // Turns null by itself if the look's item is destroyed.
    QPointer<QQuickItem> inputHost_;
    // Null while no taps are watched, and also once the watched window is gone.
    QPointer<QWindow> watchedWindow_;
    // Set once both hosts are found, so later scene changes do not connect the size handlers
    // twice.
    bool hosted_ = false;
    // All three parts begin hidden, giving a height of 0 until closeInput() or intLanguage() shows
    // the buttons.
    bool buttonsVisible_ = false;
    bool inputVisible_ = false;
    bool smileVisible_ = false;
    bool sayEnabled_ = true;
    bool roseEnabled_ = true;
    bool filterOn_ = false;
    bool landscape_ = false;
    // True in keyboard mode, false in smiley mode. It stays true while the input is closed by a
    // tap above the bar, so it does not tell whether a keyboard is up.
    bool showKeyBord_ = true;
    // True from the keyboard coming up until its closing is handled or the picker takes over.
    bool watchingDeactivation_ = false;
    // Used until an upright keyboard reports a height above 0.
    int softKeybordHeight_ = 320;
    QString labelSay_, labelRose_, labelFilter_, labelSend_;
};

} // namespace vexa::app
