#pragma once

#include "framework/Event.h"
#include "framework/ViewFace.h"

#include <QString>

namespace vexa::app {

// What the menu mediator may do to the fan menu. Taps come back on the view's own bus; a toggle's
// `selected` has flipped before its tap is reported.
class IMenuView : public virtual fw::ViewFace {
public:
    static inline const QString AUDIO_TAP = QStringLiteral("MenuView.audioTap");
    static inline const QString HAND_UP_TAP = QStringLiteral("MenuView.handUpTap");
    static inline const QString MARK_TAP = QStringLiteral("MenuView.markTap");
    static inline const QString TEACHER_VIDEO_TAP = QStringLiteral("MenuView.teacherVideoTap");
    static inline const QString DOCUMENT_TAP = QStringLiteral("MenuView.documentTap");
    static inline const QString MOVIE_TAP = QStringLiteral("MenuView.movieTap");
    static inline const QString BLACKBORD_TAP = QStringLiteral("MenuView.blackBordTap");
    static inline const QString CHAT_TOGGLE_TAP = QStringLiteral("MenuView.chatToggleTap");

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
