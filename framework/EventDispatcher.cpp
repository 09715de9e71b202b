#include "framework/EventDispatcher.h"
#include "framework/Fault.h"

#include <QVarLengthArray>

#include <algorithm>

namespace vexa::fw {

namespace {
// Low bits of an id: the place of its type's list; high bits: the listener's serial.
constexpr int kPlaceBits = 24;
constexpr quint64 kPlaceMask = (quint64(1) << kPlaceBits) - 1;
// Up to this many types a scan beats hashing the type; the registry makes one bus per participant.
constexpr size_t kScanLimit = 8;
} // namespace

EventDispatcher::EventDispatcher()
    : owner_(QThread::currentThread()) {}

void EventDispatcher::checkThread() const {
    Q_ASSERT_X(QThread::currentThread() == owner_, "EventDispatcher", "bus used off the thread that made it");
}

qsizetype EventDispatcher::placeOf(const QString& type) const {
    if (lists_.size() <= kScanLimit) {
        for (size_t i = 0; i < lists_.size(); ++i)
            if (lists_[i].type == type) return qsizetype(i);
        return -1;
    }
    const auto it = index_.constFind(type);
    return it == index_.constEnd() ? -1 : qsizetype(*it);
}

ListenerId EventDispatcher::addEventListener(const QString& type, Listener listener, int priority) {
    checkThread();
    qsizetype place = placeOf(type);
    if (place < 0) {
        place = qsizetype(lists_.size());
        lists_.push_back(TypeList{type, {}});
        if (lists_.size() == kScanLimit + 1)
            for (size_t i = 0; i < lists_.size(); ++i)
                index_.insert(lists_[i].type, quint32(i));
        else if (lists_.size() > kScanLimit + 1)
            index_.insert(type, quint32(place));
    }
    const ListenerId id = (nextSerial_++ << kPlaceBits) | quint64(place);
    auto& list = lists_[size_t(place)].entries;
    // Stable insert: after every entry of the same or a higher priority.
    auto at =
        std::find_if(list.begin(), list.end(), [&](const EntryPtr& e) { return e->priority < priority; });
    list.insert(at, std::make_shared<Entry>(Entry{id, priority, std::move(listener)}));
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    checkThread();
    const quint64 place = id & kPlaceMask;
    if (place >= lists_.size()) return;
    auto& list = lists_[place].entries;
    auto at = std::find_if(list.begin(), list.end(), [&](const EntryPtr& e) { return e->id == id; });
    if (at == list.end()) return;
    (*at)->removed = true;
    list.erase(at);
}

bool EventDispatcher::hasEventListener(const QString& type) const {
    return listenerCount(type) > 0;
}

int EventDispatcher::listenerCount(const QString& type) const {
    const qsizetype place = placeOf(type);
    return place < 0 ? 0 : int(lists_[size_t(place)].entries.size());
}

void EventDispatcher::dispatchEvent(const Event& event) {
    checkThread();
    const qsizetype place = placeOf(event.type());
    if (place < 0) return;
    const auto& entries = lists_[size_t(place)].entries;
    if (entries.empty()) return;
    // A snapshot keeps the dispatch stable while handlers add or remove listeners (and lists_ may
    // grow under it); most types have a few listeners, so it stays off the heap.
    const QVarLengthArray<EntryPtr, 8> snapshot(entries.begin(), entries.end());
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
