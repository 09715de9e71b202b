#include "framework/EventDispatcher.h"
#include "framework/Fault.h"

#include <algorithm>

namespace vexa::fw {

EventDispatcher::EventDispatcher()
    : owner_(QThread::currentThread()) {}

void EventDispatcher::checkThread() const {
    Q_ASSERT_X(QThread::currentThread() == owner_, "EventDispatcher", "bus used off the thread that made it");
}

ListenerId EventDispatcher::addEventListener(const QString& type, Listener listener, int priority) {
    checkThread();
    auto entry = std::make_shared<Entry>(Entry{nextId_++, priority, std::move(listener)});
    auto& list = listeners_[type];
    // Stable insert: after every entry of the same or a higher priority.
    auto at =
        std::find_if(list.begin(), list.end(), [&](const EntryPtr& e) { return e->priority < priority; });
    list.insert(at, entry);
    typeOf_.insert(entry->id, type);
    return entry->id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    checkThread();
    auto type = typeOf_.take(id);
    if (type.isNull()) return;
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& list = it.value();
    auto at = std::find_if(list.begin(), list.end(), [&](const EntryPtr& e) { return e->id == id; });
    if (at != list.end()) {
        (*at)->removed = true;
        list.erase(at);
    }
    if (list.empty()) listeners_.erase(it);
}

bool EventDispatcher::hasEventListener(const QString& type) const {
    return listenerCount(type) > 0;
}

int EventDispatcher::listenerCount(const QString& type) const {
    auto it = listeners_.constFind(type);
    return it == listeners_.constEnd() ? 0 : int(it.value().size());
}

void EventDispatcher::dispatchEvent(const Event& event) {
    checkThread();
    auto it = listeners_.constFind(event.type());
    if (it == listeners_.constEnd()) return;
    // A snapshot keeps the dispatch stable while handlers add or remove listeners.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the handlers change the list itself
    const std::vector<EntryPtr> snapshot = it.value();
    for (const auto& entry : snapshot) {
        if (entry->removed) continue;
        // The snapshot's reference keeps the callable alive even if the handler removes itself.
        try {
            entry->listener(event);
        } catch (...) {
            // A fault of this listener: the others still hear the event.
            Fault::report(QStringLiteral("listener of ") + event.type(), std::current_exception());
        }
    }
}

} // namespace vexa::fw
