#pragma once

#include "framework/Event.h"
#include "framework/Fault.h"
#include "framework/Injector.h"

#include <memory>
#include <stdexcept>

namespace vexa::fw {

class CommandMap;

// A short-lived piece of behaviour: made for one event, run once, dropped. A command that waits for
// a callback calls detain() and stays alive until it calls release().
class Command : public Actor {
public:
    virtual void execute() = 0;

    // Filled by the command map before execute().
    void prepare(CommandMap* map, const Event* event) {
        map_ = map;
        event_ = event;
    }

protected:
    // The event as E; another class is a fault the bus logs at this command's listener.
    template <class E>
    const E& event() const {
        if (!event_) throw std::logic_error("command run without the event it reads");
        if (const E* typed = eventAs<E>(*event_)) return *typed;
        throw WrongEventClass(*event_, typeid(E));
    }
    const Event* rawEvent() const { return event_; }
    CommandMap& commandMap() const { return *map_; }

    // Keeps this command alive after execute() returns; the event it ran for is copied so that
    // event() stays valid until release().
    void detain();
    void release();
    bool detained() const { return detained_; }

private:
    CommandMap* map_ = nullptr;
    const Event* event_ = nullptr;
    std::unique_ptr<Event> keptEvent_;
    bool detained_ = false;
};

} // namespace vexa::fw
