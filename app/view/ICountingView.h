#pragma once

#include "framework/ViewFace.h"

namespace vexa::app {

// What the room screen may do to its countdown.
class ICountingView : public virtual fw::ViewFace {
public:
    // A new remaining time from the server (the client never counts by itself).
    virtual void upDataCountIng(int seconds) = 0;
    // Puts the bomb back at rest; the room screen then takes the view away.
    virtual void closeCountIngView() = 0;
    // The view was put on screen: the bomb rests on its first picture.
    virtual void putOnScreen() = 0;
};

} // namespace vexa::app
