#include "framework/EventDispatcher.h"
#include "framework/Injector.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vexa::fw {

EventDispatcher& Actor::bus() const {
    if (!bus_) throw MissingBinding("actor used before it was given its bus");
    return *bus_;
}

std::string typeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

void Injector::resolveFresh(Actor* actor) {
    try {
        actor->resolve();
    } catch (const MissingBinding& missing) {
        throw MissingBinding(std::string(missing.what()) + ", needed by " + typeName(typeid(*actor)));
    }
}

void Actor::dispatch(const Event& event) const {
    bus().dispatchEvent(event);
}

} // namespace vexa::fw
