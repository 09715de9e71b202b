#pragma once

#include "framework/CommandMap.h"
#include "framework/EventDispatcher.h"
#include "framework/Injector.h"
#include "platform/ManualTimerService.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace vexa::test {

// A bus, an injector with a manual clock and a command map: the least a model or command of the
// classroom session needs. Bind what the test needs, then ask for it.
class SessionContext {
public:
    SessionContext()
        : injector(&bus)
        , commands(bus, injector) {
        injector.mapValue<platform::ITimerService>(timers);
    }

    fw::EventDispatcher bus;
    fw::Injector injector;
    fw::CommandMap commands;
    std::shared_ptr<platform::ManualTimerService> timers = std::make_shared<platform::ManualTimerService>();
};

// Keeps a copy of every event of the given types heard on a dispatcher, in order.
class EventRecorder {
public:
    EventRecorder(fw::EventDispatcher& bus, const QStringList& types)
        : bus_(bus) {
        for (const QString& type : types)
            ids_.push_back(
                bus.addEventListener(type, [this](const fw::Event& e) { events.push_back(e.clone()); }));
    }
    ~EventRecorder() {
        for (auto id : ids_)
            bus_.removeEventListener(id);
    }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    QStringList types() const {
        QStringList out;
        for (const auto& e : events)
            out.append(e->type());
        return out;
    }
    int count(const QString& type) const {
        int n = 0;
        for (const auto& e : events)
            n += e->type() == type;
        return n;
    }
    template <class E>
    const E* last(const QString& type) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if ((*it)->type() == type) return dynamic_cast<const E*>(it->get());
        return nullptr;
    }
    template <class E>
    std::vector<const E*> all(const QString& type) const {
        std::vector<const E*> out;
        for (const auto& e : events)
            if (e->type() == type)
                if (const auto* typed = dynamic_cast<const E*>(e.get())) out.push_back(typed);
        return out;
    }
    void clear() { events.clear(); }

    std::vector<std::unique_ptr<fw::Event>> events;

private:
    fw::EventDispatcher& bus_;
    std::vector<fw::ListenerId> ids_;
};

} // namespace vexa::test
