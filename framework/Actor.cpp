/*
 * Resolves an actor's collaborators once, on the first successful call, and hands out its bus,
 * throwing if none was given.
 */
#include "framework/EventDispatcher.h"
#include "framework/Injector.h"

#include <cstdlib>
#include <cxxabi.h>

namespace vexa::fw {

std::string typeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the raw name when demangling fails; the demangled buffer comes from malloc,
    // hence free().
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}

void Actor::resolveOnce() {
    if (resolved_) return;
    resolved_ = true; // set first: a cycle of singletons comes back here while resolving
    try {
        resolve();
    } catch (const MissingBinding& missing) {
        // Cleared so that a later call tries again.
        resolved_ = false;
        // Nested failures grow into a chain, each level appending its own type.
        throw MissingBinding(std::string(missing.what()) + ", needed by " + typeName(typeid(*this)));
    } catch (...) {
        resolved_ = false;
        throw;
    }
}

EventDispatcher& Actor::bus() const {
    if (!bus_) throw MissingBinding("actor used before it was given its bus");
    return *bus_;
}

void Actor::dispatch(const Event& event) const {
    bus().dispatchEvent(event);
}

} // namespace vexa::fw
