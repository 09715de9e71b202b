#pragma once

#include "framework/ViewFace.h"

#include <QObject>
#include <QSizeF>
#include <QString>

namespace vexa::app {

class AlertView;

// What the main room screen raises: a tap on the back-to-teacher-page button.
class MainRoomViewSignals : public QObject {
    Q_OBJECT
signals:
    void backToTeacherTapped();
};

// What the mediator may do to the main room screen.
class IMainRoomView : public virtual fw::ViewFace {
public:
    MainRoomViewSignals notices;

    virtual void setBackground(const QString& url) = 0;
    virtual void setBackToTeacherLabel(const QString& text) = 0;

    // "ver", "hor" or "hChat"; between the last two the chat panel slides.
    virtual QString layoutState() const = 0;
    virtual void setLayoutState(const QString& state) = 0;

    virtual void showVideo() = 0;
    virtual void showFile() = 0;
    virtual void showPaint() = 0;

    virtual void setBackToTeacherVisible(bool visible) = 0;
    // While the top bar is shown the document, the whiteboard and the video begin below it, so it
    // hides no row of the teacher's page.
    virtual void setTopBarShown(bool shown) = 0;
    // The document on the document panel (0 for none).
    virtual int documentFileId() const = 0;

    // The one alert, drawn in the pop-up layer above every screen: shown modal at the room's size and
    // taken away.
    virtual AlertView* alertView() const = 0;
    virtual void openAlert() = 0;
    virtual void closeAlert() = 0;

    virtual void initCountIngView() = 0;
    virtual void closeCountIngView() = 0;
    virtual void upDataCountIng(int seconds) = 0;
    virtual bool countIngShown() const = 0;
};

} // namespace vexa::app
