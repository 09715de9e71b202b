/*
 * Runs a change in two rounds: changing listeners may veto it, then the new value is stored and
 * the change listeners are told.
 */
#include "platform/display/ScreenOrientation.h"

namespace vexa::platform {

int ScreenOrientation::addChangingListener(ChangingListener listener) {
    // Both maps draw ids from one counter, so removeListener can erase an id from both.
    changing_[nextId_] = std::move(listener);
    return nextId_++;
}

int ScreenOrientation::addChangeListener(ChangeListener listener) {
    changed_[nextId_] = std::move(listener);
    return nextId_++;
}

void ScreenOrientation::removeListener(int id) {
    changing_.erase(id);
    changed_.erase(id);
}

bool ScreenOrientation::report(Orientation after) {
    if (after == current_) return false;
    Changing change(after);
    // The loop walks a copy because a listener may add or remove listeners; the count check skips
    // one removed meanwhile.
    for (const auto& [id, listener] : std::map(changing_))
        if (changing_.count(id)) listener(change);
    if (change.isDefaultPrevented()) return false;
    current_ = after;
    for (const auto& [id, listener] : std::map(changed_))
        if (changed_.count(id)) listener(after);
    return true;
}

} // namespace vexa::platform
