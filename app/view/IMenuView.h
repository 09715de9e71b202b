#pragma once

#include "framework/ViewFace.h"

#include <QObject>
#include <QString>

namespace vexa::app {

// The fan menu's taps; a toggle's `selected` has flipped before its tap is raised.
class MenuViewSignals : public QObject {
    Q_OBJECT
signals:
    void audioTapped();
    void handUpTapped();
    void markTapped();
    void teacherVideoTapped();
    void documentTapped();
    void movieTapped();
    void blackboardTapped();
    void chatToggleTapped();
};

// What the menu mediator may do to the fan menu.
class IMenuView : public virtual fw::ViewFace {
public:
    MenuViewSignals notices;

    virtual void showHandsUpBtn() = 0;
    virtual void hideHandsUpBtn() = 0;
    // Folds the fan and places its slots for the orientation.
    virtual void updateMenu(bool landscape) = 0;
    virtual void hideMenu() = 0;
    // Re-lays the menu after an orientation notice: chat toggle by orientation, "hideChat", folded.
    virtual void rotate(bool landscape) = 0;
    virtual void showOrHideChatView() = 0;
    virtual void unreadCount(bool show = true) = 0;
    virtual void setBtnMenuSelected(bool selected) = 0;

    // The microphone, raise-hand and marking buttons of a role that may not use them.
    virtual void disableRoleButtons() = 0;
    // The role allows the microphone, raise-hand and marking taps; until then they do nothing.
    virtual void enableRoleButtons() = 0;
    // With the speak right the microphone takes the place of the raise-hand button.
    virtual void setSpeakAuth(bool on) = 0;
    virtual bool audioSelected() const = 0;
    virtual void setAudioSelected(bool selected) = 0;
    virtual bool handUpSelected() const = 0;
    virtual void setHandUpSelected(bool selected) = 0;

    // Content mode (show false) or teacher-camera mode (show true) for the tab.
    virtual void checkBtnsVisible(int tab, bool show) = 0;
    virtual void setTeacherVideoVisible(bool visible) = 0;
    virtual void hideTabButton(int tab) = 0;
};

} // namespace vexa::app
