/*
 * Wires one application's bus, injector, command map and mediator map together and publishes all
 * four as injectable values, so that actors can ask for them by type.
 */
#include "framework/Context.h"

namespace vexa::fw {

namespace {
template <class T>
std::shared_ptr<T> unowned(T& object) {
    // The empty deleter leaves destruction to the context, whose members these are.
    return std::shared_ptr<T>(&object, [](T*) {});
}
} // namespace

Context::Context(QQuickItem* contextView)
    : contextView_(contextView)
    , injector_(&bus_)
    , commandMap_(bus_, injector_)
    , mediatorMap_(contextView, injector_) {
    injector_.mapValue(unowned(injector_));
    injector_.mapValue(unowned(bus_));
    injector_.mapValue(unowned(commandMap_));
    injector_.mapValue(unowned(mediatorMap_));
}

Context::~Context() = default;

void Context::startup() {
    bootstrap();
    localBus_.dispatchEvent(Event(ContextEvent::STARTUP_COMPLETE));
    bus_.dispatchEvent(Event(ContextEvent::STARTUP_COMPLETE));
}

} // namespace vexa::fw
