#pragma once

#include "framework/ViewFace.h"

#include <QString>

namespace vexa::app {

// What the mediator may do to the top bar.
class ITopView : public virtual fw::ViewFace {
public:
    virtual void setStatusText(const QString& text) = 0;
};

} // namespace vexa::app
