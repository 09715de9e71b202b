#pragma once

#include "platform/input/ISwipeGestures.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <map>

class QQuickWindow;

namespace vexa::platform {

// Recognises swipes from the window's presses and releases: a finger that travels at least
// `threshold` px along an axis swipes along it. `deliver` hands listeners a swipe (tests use it).
class SwipeGestures : public QObject, public ISwipeGestures {
    Q_OBJECT
public:
    static constexpr double threshold = 60;

    explicit SwipeGestures(QQuickWindow* window = nullptr);

    bool gestureInputMode() const override { return mode_; }
    void setGestureInputMode(bool on) override { mode_ = on; }
    int addSwipeListener(Listener listener, int priority = 0) override;
    void removeSwipeListener(int id) override;

    // Delivers a swipe when the mode is on; returns whether a listener consumed it.
    bool deliver(int offsetX, int offsetY, QPointF startedAt = {});
    // The offsets a finger's travel makes: each 0 below the threshold.
    static std::pair<int, int> offsetsOf(QPointF travel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Held as a plain object: the window's own destruction still passes events through the filter,
    // when it is no longer a QQuickWindow.
    QPointer<QObject> window_;
    bool mode_ = false;
    bool pressed_ = false;
    QPointF pressAt_;
    struct Entry {
        int priority;
        Listener listener;
    };
    std::map<int, Entry> listeners_;
    int nextId_ = 1;
};

} // namespace vexa::platform
