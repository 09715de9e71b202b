#pragma once

#include <functional>

namespace vexa::platform {

// Swipe gestures of the whole display, delivered only while the gesture input mode is on.
class ISwipeGestures {
public:
    // One swipe: each offset is -1, 0 or +1 (right and down are positive).
    class Swipe {
    public:
        Swipe(int offsetX, int offsetY)
            : offsetX_(offsetX)
            , offsetY_(offsetY) {}
        int offsetX() const { return offsetX_; }
        int offsetY() const { return offsetY_; }
        // No later listener hears this swipe.
        void stopImmediatePropagation() { stopped_ = true; }
        bool isPropagationStopped() const { return stopped_; }

    private:
        int offsetX_;
        int offsetY_;
        bool stopped_ = false;
    };
    using Listener = std::function<void(Swipe&)>;

    virtual ~ISwipeGestures() = default;
    virtual bool gestureInputMode() const = 0;
    virtual void setGestureInputMode(bool on) = 0;
    virtual int addSwipeListener(Listener listener) = 0;
    virtual void removeSwipeListener(int id) = 0;
};

} // namespace vexa::platform
