#pragma once

#include "framework/CommandMap.h"
#include "framework/EventDispatcher.h"
#include "framework/Injector.h"
#include "framework/MediatorMap.h"

#include <QQuickItem>

namespace vexa::fw {

// Owns the bus, the injector, the command map and the mediator map of one application. startup()
// runs the subclass's bootstraps and then raises start-up complete on the bus.
class Context {
public:
    explicit Context(QQuickItem* contextView);
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    EventDispatcher& bus() { return bus_; }
    Injector& injector() { return injector_; }
    CommandMap& commandMap() { return commandMap_; }
    MediatorMap& mediatorMap() { return mediatorMap_; }
    QQuickItem* contextView() const { return contextView_; }

protected:
    void startup();
    virtual void bootstrap() = 0;

private:
    QQuickItem* contextView_;
    EventDispatcher bus_;
    // The module's own dispatcher: the framework raises start-up complete there too, and nothing
    // listens to it.
    EventDispatcher localBus_;
    Injector injector_;
    CommandMap commandMap_;
    MediatorMap mediatorMap_;
};

} // namespace vexa::fw
