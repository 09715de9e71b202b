#pragma once

#include "framework/ViewFace.h"

#include <QObject>
#include <QString>

namespace vexa::app {

// What the start screen raises.
class LoadingViewSignals : public QObject {
    Q_OBJECT
signals:
    void updateClicked();
};

// What the mediator may do to the start screen.
class ILoadingView : public virtual fw::ViewFace {
public:
    LoadingViewSignals notices;

    virtual void setUpdateUrl(const QString& url) = 0;
    // The waiting line and the update button's label, in the language the class starts in.
    virtual void setTexts(const QString& connecting, const QString& update) = 0;
    virtual void clear() = 0;
};

} // namespace vexa::app
