/*
 * Offers the menu's state to QML as read-only properties, which the look draws from, and takes its
 * input back through the invokable tap methods. Other code drives the same object through the
 * IMenuView overrides. The properties fall into three groups, each with its own notify signal, so
 * code that changes a field has to emit the signal of that field's group or the look keeps the old
 * value. The move times are constant and have no signal.
 */
#pragma once

#include "app/view/IMenuView.h"
#include "app/view/MenuFan.h"
#include "framework/View.h"

#include <QList>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// The fan menu at the room screen's right edge: 194 by 192, clipped. A round toggle unfolds a quarter
// circle of round buttons; in landscape a further button opens the chat panel and shows an unread dot.
class MenuView : public fw::View, public IMenuView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the room screen, drawn by its look")
    Q_PROPERTY(int angleMenu READ angleMenu NOTIFY fanChanged FINAL)
    Q_PROPERTY(int angleBtn READ angleBtn NOTIFY fanChanged FINAL)
    // Where the fan's four slots lie in its button group.
    Q_PROPERTY(qreal slot1X READ slot1X NOTIFY fanChanged FINAL)
    Q_PROPERTY(qreal slot1Y READ slot1Y NOTIFY fanChanged FINAL)
    Q_PROPERTY(qreal slot2X READ slot2X NOTIFY fanChanged FINAL)
    Q_PROPERTY(qreal slot2Y READ slot2Y NOTIFY fanChanged FINAL)
    Q_PROPERTY(qreal slot3X READ slot3X NOTIFY fanChanged FINAL)
    Q_PROPERTY(qreal slot3Y READ slot3Y NOTIFY fanChanged FINAL)
    Q_PROPERTY(qreal slot4X READ slot4X NOTIFY fanChanged FINAL)
    Q_PROPERTY(qreal slot4Y READ slot4Y NOTIFY fanChanged FINAL)
    Q_PROPERTY(QString menuState READ menuState NOTIFY chatChanged FINAL)
    // `right` would hide the item's anchor line of that name.
    Q_PROPERTY(int menuRight READ right NOTIFY chatChanged FINAL)
    Q_PROPERTY(bool btnMenuVisible READ btnMenuVisible NOTIFY chatChanged FINAL)
    Q_PROPERTY(bool btnMenuSelected READ btnMenuSelected NOTIFY chatChanged FINAL)
    Q_PROPERTY(bool redPointVisible READ redPointVisible NOTIFY chatChanged FINAL)
    Q_PROPERTY(bool roleEnabled READ roleEnabled NOTIFY buttonsChanged FINAL)
    Q_PROPERTY(bool audioVisible READ audioVisible NOTIFY buttonsChanged FINAL)
    Q_PROPERTY(bool audioSelected READ audioSelected NOTIFY buttonsChanged FINAL)
    Q_PROPERTY(bool handUpVisible READ handUpVisible NOTIFY buttonsChanged FINAL)
    Q_PROPERTY(bool handUpSelected READ handUpSelected NOTIFY buttonsChanged FINAL)
    Q_PROPERTY(bool teacherVideoVisible READ teacherVideoVisible NOTIFY buttonsChanged FINAL)
    Q_PROPERTY(bool documentVisible READ documentVisible NOTIFY buttonsChanged FINAL)
    Q_PROPERTY(bool movieVisible READ movieVisible NOTIFY buttonsChanged FINAL)
    Q_PROPERTY(bool blackBordVisible READ blackBordVisible NOTIFY buttonsChanged FINAL)
    Q_PROPERTY(int moveDuration READ moveDuration CONSTANT FINAL)
    Q_PROPERTY(int moveStartDelay READ moveStartDelay CONSTANT FINAL)
public:
    // This text reaches QML through menuState and is compared by value in this class, so a new
    // spelling has to be made in the look as well.
    static inline const QString HIDE_CHAT = QStringLiteral("hideChat");
    static inline const QString SHOW_CHAT = QStringLiteral("showChat");
    static constexpr int viewWidth = 194;
    static constexpr int viewHeight = 192;

    explicit MenuView(QQuickItem* parent = nullptr);

    // Touches the hand-up button alone, so after setSpeakAuth(true) it can be shown beside the
    // audio button.
    void showHandsUpBtn() override { setHandUpVisible(true); }
    void hideHandsUpBtn() override { setHandUpVisible(false); }
    void updateMenu(bool landscape) override;
    void hideMenu() override;
    void rotate(bool landscape) override;
    void showOrHideChatView() override;
    void unreadCount(bool show = true) override;
    void setBtnMenuSelected(bool selected) override;
    void disableRoleButtons() override;
    // Emits no signal because no property exposes roleTaps_; only the effect of later taps
    // changes.
    void enableRoleButtons() override { roleTaps_ = true; }
    void setSpeakAuth(bool on) override;
    bool audioSelected() const override { return audioSelected_; }
    void setAudioSelected(bool selected) override;
    bool handUpSelected() const override { return handUpSelected_; }
    void setHandUpSelected(bool selected) override;
    void checkBtnsVisible(int tab, bool show) override;
    void setTeacherVideoVisible(bool visible) override;
    void hideTabButton(int tab) override;

    // What the look calls.
    Q_INVOKABLE void tapShowMenu();
    Q_INVOKABLE void tapAudio();
    Q_INVOKABLE void tapHandUp();
    Q_INVOKABLE void tapMark();
    Q_INVOKABLE void tapTeacherVideo();
    Q_INVOKABLE void tapTab(int tab);
    Q_INVOKABLE void tapChatToggle();

    int angleMenu() const { return fan_.angleMenu; }
    int angleBtn() const { return fan_.angleBtn; }
    // Built anew on every call from landscapeSlots_, so the slot getters follow the layout without
    // a stored copy to keep in step.
    QList<QPointF> slotPlaces() const;
    // Slot numbers start at 1 and list indexes at 0. QList::value gives the point 0, 0 when the
    // index is past the end, so a short list does not fail.
    qreal slot1X() const { return slotPlaces().value(0).x(); }
    qreal slot1Y() const { return slotPlaces().value(0).y(); }
    qreal slot2X() const { return slotPlaces().value(1).x(); }
    qreal slot2Y() const { return slotPlaces().value(1).y(); }
    qreal slot3X() const { return slotPlaces().value(2).x(); }
    qreal slot3Y() const { return slotPlaces().value(2).y(); }
    qreal slot4X() const { return slotPlaces().value(3).x(); }
    qreal slot4Y() const { return slotPlaces().value(3).y(); }
    QString menuState() const { return state_; }
    // Derived from state_ alone, so the chatChanged sent by setState covers it: 425 with the chat
    // shown, 0 with it hidden.
    int right() const { return state_ == SHOW_CHAT ? 425 : 0; }
    bool roteToLeft() const { return roteToLeft_; }
    bool btnMenuVisible() const { return btnMenuVisible_; }
    bool btnMenuSelected() const { return btnMenuSelected_; }
    // The state is tested again because showOrHideChatView emits chatChanged for the opened panel
    // before it clears redPoint_; without the test the dot would count as visible for that moment.
    bool redPointVisible() const { return redPoint_ && state_ == HIDE_CHAT; }
    bool roleEnabled() const { return roleEnabled_; }
    bool audioVisible() const { return audioVisible_; }
    bool handUpVisible() const { return handUpVisible_; }
    bool teacherVideoVisible() const { return teacherVideo_; }
    bool documentVisible() const { return document_; }
    bool movieVisible() const { return movie_; }
    bool blackBordVisible() const { return blackBord_; }
    int moveDuration() const;
    int moveStartDelay() const;

signals:
    // Covers both angles and all the slot coordinates.
    void fanChanged();
    // Covers the panel's state and offset, the chat button and the unread dot.
    void chatChanged();
    // Covers the role flag and the visible and selected flags of the fan's buttons.
    void buttonsChanged();

private:
    void setHandUpVisible(bool visible);
    void setState(const QString& state);

    MenuFan fan_;
    // Kept apart from landscape_: updateMenu sets this one alone and so can change the slot layout
    // without touching the chat part.
    bool landscapeSlots_ = false;
    QString state_ = HIDE_CHAT;
    // Set by rotate; while it is false, unreadCount does nothing.
    bool landscape_ = false;
    // What the next showOrHideChatView does: true opens the chat, false closes it.
    bool roteToLeft_ = false;
    bool btnMenuVisible_ = false;
    bool btnMenuSelected_ = false;
    bool redPoint_ = false;
    // Taps on audio, hand-up and mark count only while this and roleTaps_ are both true. Only this
    // one is visible to the look.
    bool roleEnabled_ = true;
    bool roleTaps_ = false; // the role rule has let the three buttons work
    bool audioVisible_ = false;
    bool audioSelected_ = false;
    // Starts as the opposite of audioVisible_, the same pair that setSpeakAuth(false) leaves.
    bool handUpVisible_ = true;
    bool handUpSelected_ = false;
    // Starts true while the three tab buttons start false, which matches the result of
    // checkBtnsVisible with show false.
    bool teacherVideo_ = true;
    // At most one of these is true: checkBtnsVisible clears the other two when it sets one, and
    // hideTabButton only clears.
    bool document_ = false, movie_ = false, blackBord_ = false;
};

} // namespace vexa::app
