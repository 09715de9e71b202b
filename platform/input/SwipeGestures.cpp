#include "platform/input/SwipeGestures.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QtMath>
#include <algorithm>
#include <vector>

namespace vexa::platform {

SwipeGestures::SwipeGestures(QQuickWindow* window)
    : window_(window) {
    if (window_) window_->installEventFilter(this);
}

int SwipeGestures::addSwipeListener(Listener listener, int priority) {
    listeners_[nextId_] = Entry{priority, std::move(listener)};
    return nextId_++;
}

void SwipeGestures::removeSwipeListener(int id) {
    listeners_.erase(id);
}

std::pair<int, int> SwipeGestures::offsetsOf(QPointF travel) {
    auto axis = [](double d) { return qAbs(d) < threshold ? 0 : (d > 0 ? 1 : -1); };
    return {axis(travel.x()), axis(travel.y())};
}

bool SwipeGestures::deliver(int offsetX, int offsetY, QPointF startedAt) {
    if (!mode_ || (offsetX == 0 && offsetY == 0)) return false;
    Swipe swipe(offsetX, offsetY, startedAt);
    // A listener may add or remove listeners while it hears the swipe: the order is taken first,
    // and one removed meanwhile is skipped.
    std::vector<std::pair<int, int>> order; // (priority, id)
    for (const auto& [id, entry] : listeners_)
        order.emplace_back(entry.priority, id);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [priority, id] : order) {
        const auto found = listeners_.find(id);
        if (found == listeners_.end()) continue;
        const Listener listener = found->second.listener;
        listener(swipe);
        if (swipe.isPropagationStopped()) return true;
    }
    return false;
}

bool SwipeGestures::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::MouseButtonPress) {
            pressed_ = true;
            pressAt_ = static_cast<QMouseEvent*>(event)->scenePosition();
        } else if (event->type() == QEvent::MouseButtonRelease && pressed_) {
            pressed_ = false;
            // The release itself still reaches the items: the tap that ends a swipe is theirs to drop.
            const auto [x, y] = offsetsOf(static_cast<QMouseEvent*>(event)->scenePosition() - pressAt_);
            deliver(x, y, pressAt_);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vexa::platform
