#pragma once

#include <QPointF>
#include <functional>

namespace vexa::platform {

// Swipe gestures of the whole display, delivered only while the gesture input mode is on.
class ISwipeGestures {
public:
    // One swipe: each offset is -1, 0 or +1 (right and down are positive); where the finger went
    // down, in the window's coordinates, tells which part of the screen it started on.
    class Swipe {
    public:
        Swipe(int offsetX, int offsetY, QPointF startedAt = {})
            : offsetX_(offsetX)
            , offsetY_(offsetY)
            , startedAt_(startedAt) {}
        int offsetX() const { return offsetX_; }
        int offsetY() const { return offsetY_; }
        QPointF startedAt() const { return startedAt_; }
        // No later listener hears this swipe.
        void stopImmediatePropagation() { stopped_ = true; }
        bool isPropagationStopped() const { return stopped_; }

    private:
        int offsetX_;
        int offsetY_;
        QPointF startedAt_;
        bool stopped_ = false;
    };
    using Listener = std::function<void(Swipe&)>;

    virtual ~ISwipeGestures() = default;
    virtual bool gestureInputMode() const = 0;
    virtual void setGestureInputMode(bool on) = 0;
    // Listeners of a higher priority hear a swipe first, equal ones in the order they were added.
    virtual int addSwipeListener(Listener listener, int priority = 0) = 0;
    virtual void removeSwipeListener(int id) = 0;
};

} // namespace vexa::platform
