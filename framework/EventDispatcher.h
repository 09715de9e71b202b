#pragma once

#include "framework/Event.h"
#include "framework/Fault.h"

#include <QHash>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace vexa::fw {

using Listener = std::function<void(const Event&)>;
using ListenerId = quint64;

// The synchronous, re-entrant bus. A dispatch runs every listener of the type to its end before it
// returns, so an event raised inside a handler is handled completely before the raiser goes on.
// Listeners run by priority (higher first), then in the order they were added. A listener added
// during a dispatch does not hear that dispatch; one removed during it is not called afterwards.
// A listener that throws is logged with the event's type and the next one runs (see Fault.h).
// A bus is used only on the thread that made it (checked in debug builds).
class EventDispatcher {
public:
    EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(const QString& type, Listener listener, int priority = 0);
    // A listener that reads the event as E. An event of the type that is not an E is a fault:
    // logged with the type and both classes, and `fn` is not called.
    template <class E, class F>
    ListenerId listen(const QString& type, F fn, int priority = 0) {
        static_assert(std::is_invocable_v<F&, const E&>, "listen<E>: the listener takes const E&");
        return addEventListener(
            type,
            [fn = std::move(fn)](const Event& event) mutable {
                if (const E* typed = eventAs<E>(event))
                    fn(*typed);
                else
                    Fault::wrongEventClass(event, typeid(E));
            },
            priority);
    }
    void removeEventListener(ListenerId id);
    bool hasEventListener(const QString& type) const;
    int listenerCount(const QString& type) const;

    void dispatchEvent(const Event& event);

private:
    void checkThread() const;

    struct Entry {
        ListenerId id;
        int priority;
        Listener listener;
        bool removed = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;
    // One type's listeners in calling order. Lists are never dropped, so a list's place is stable
    // and a listener's id carries it: removing by id needs no second table.
    struct TypeList {
        QString type;
        std::vector<EntryPtr> entries;
    };
    // The place of the type's list in lists_, or -1.
    qsizetype placeOf(const QString& type) const;

    // A participant's own bus holds one or two types and is found by a scan; a bus of many types
    // keeps an index beside its lists.
    std::vector<TypeList> lists_;
    QHash<QString, quint32> index_;
    quint64 nextSerial_ = 1;
    QThread* owner_;
};

} // namespace vexa::fw
