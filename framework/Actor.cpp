#include "framework/EventDispatcher.h"
#include "framework/Injector.h"

namespace vexa::fw {

EventDispatcher& Actor::bus() const {
    if (!bus_) throw MissingBinding("actor used before it was given its bus");
    return *bus_;
}

void Actor::dispatch(const Event& event) const {
    bus().dispatchEvent(event);
}

} // namespace vexa::fw
