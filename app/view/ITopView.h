#pragma once

#include "framework/ViewFace.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace vexa::app {

// What the top bar raises: the quit button's tap and a room chosen in the drop-down.
class TopViewSignals : public QObject {
    Q_OBJECT
signals:
    void quitTapped();
    void roomChosen(int roomId);
};

// What the mediator may do to the top bar.
class ITopView : public virtual fw::ViewFace {
public:
    TopViewSignals notices;

    virtual int roomId() const = 0;
    // Also selects that room when the drop-down has a list.
    virtual void setRoomId(int roomId) = 0;
    virtual void setTitle(const QString& text) = 0;
    virtual void showStartStatus() = 0;
    virtual void showNobeginStatus() = 0;
    virtual void showEndStatus() = 0;
    // The icon shows, the drop-down hides.
    virtual void exitGroup() = 0;
    virtual void showGroupCombox() = 0;
    // The drop-down's rooms in this order with their labels; the first is selected.
    virtual void updateGroupList(const QList<int>& roomIds, const QStringList& labels) = 0;
    // Selects the first room with that id; none: the selection stays.
    virtual void selectOneGroup(int roomId) = 0;
    virtual void enabledGroupCombox(bool enabled) = 0;

    // Shown, or in the middle of either slide (its opacity is above 0).
    virtual bool isShowing() const = 0;
    // Slides and fades in or out over 0.5 s from where it stands.
    virtual void slide(bool show) = 0;
};

} // namespace vexa::app
