#pragma once

#include "framework/ViewFace.h"

#include <QString>

namespace vexa::app {

// What the mediator may do to the start screen.
class ILoadingView : public virtual fw::ViewFace {
public:
    virtual void setUpdateUrl(const QString& url) = 0;
    virtual void clear() = 0;
};

} // namespace vexa::app
