#pragma once

#include "framework/ViewFace.h"

#include <QString>

namespace vexa::app {

// What the mediator may do to the start screen.
class ILoadingView : public virtual fw::ViewFace {
public:
    // Raised on the view's own bus when the update button is tapped.
    static inline const QString UPDATE_CLICKED = QStringLiteral("LoadingView.updateClicked");

    virtual void setUpdateUrl(const QString& url) = 0;
    // The waiting line and the update button's label, in the language the class starts in.
    virtual void setTexts(const QString& connecting, const QString& update) = 0;
    virtual void clear() = 0;
};

} // namespace vexa::app
