#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace vexa::fw {

class Injector;
class EventDispatcher;

// Base of everything the injector creates that wants the context: models, services, commands and
// mediators. Each one looks its collaborators up in resolve(), never in its constructor, so models
// that need each other can be created in any order.
class Actor {
public:
    virtual ~Actor() = default;
    // Runs once, after the context is attached and before any use. Only looks collaborators up: a
    // singleton asked for here is created, but may not be resolved yet.
    virtual void resolve() {}

    void attachContext(Injector* injector, EventDispatcher* bus) {
        injector_ = injector;
        bus_ = bus;
    }
    Injector& injector() const;
    EventDispatcher& bus() const;
    bool hasContext() const { return injector_ != nullptr; }

    template <class T>
    std::shared_ptr<T> inject() const;
    void dispatch(const class Event& event) const;

private:
    Injector* injector_ = nullptr;
    EventDispatcher* bus_ = nullptr;
};

class MissingBinding : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The readable name of a class, for messages.
std::string typeName(const std::type_info& type);

// Values and lazily created single instances, found by the type they are requested as.
class Injector {
public:
    explicit Injector(EventDispatcher* bus = nullptr)
        : bus_(bus) {}
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    EventDispatcher* bus() const { return bus_; }

    // Every request for I gets this object.
    template <class I>
    void mapValue(std::shared_ptr<I> value) {
        auto& b = bindings_[typeid(I)];
        b.unresolved = attach(value.get());
        b.instance = std::static_pointer_cast<void>(value);
        b.factory = nullptr;
    }

    // The first request for I creates one Impl; later requests get the same one.
    template <class I, class Impl = I>
    void mapSingletonOf() {
        static_assert(std::is_base_of_v<I, Impl>);
        mapFactory<I>([](Injector&) { return std::static_pointer_cast<I>(std::make_shared<Impl>()); });
    }
    template <class I>
    void mapSingleton() {
        mapSingletonOf<I, I>();
    }

    // The first request for I creates the object through the factory.
    template <class I>
    void mapFactory(std::function<std::shared_ptr<I>(Injector&)> factory) {
        auto& b = bindings_[typeid(I)];
        b.instance.reset();
        b.factory = [factory = std::move(factory)](Injector& in, Actor*& fresh) {
            auto made = factory(in);
            fresh = in.attach(made.get());
            return std::static_pointer_cast<void>(made);
        };
    }

    // Each request for I creates a new Impl (the system and heartbeat codecs are asked for that way).
    template <class I, class Impl = I>
    std::shared_ptr<I> instantiate() {
        auto made = std::make_shared<Impl>();
        if (Actor* fresh = attach(made.get())) resolveFresh(fresh);
        return made;
    }

    template <class I>
    bool hasMapping() const {
        return bindings_.count(typeid(I)) > 0;
    }

    template <class I>
    void unmap() {
        bindings_.erase(typeid(I));
    }

    template <class I>
    std::shared_ptr<I> getInstance() {
        auto it = bindings_.find(typeid(I));
        if (it == bindings_.end()) throw MissingBinding("no binding for " + typeName(typeid(I)));
        auto& b = it->second;
        if (!b.instance) b.instance = b.factory(*this, b.unresolved);
        // Stored before its resolve(), so a collaborator that asks for it back gets this one.
        if (Actor* fresh = std::exchange(b.unresolved, nullptr)) {
            try {
                resolveFresh(fresh);
            } catch (...) {
                if (b.factory)
                    b.instance.reset();
                else
                    b.unresolved = fresh;
                throw;
            }
        }
        return std::static_pointer_cast<I>(b.instance);
    }

    // Runs an actor's resolve(); a missing binding names the actor that needed it.
    static void resolveFresh(Actor* actor);

    // Gives an object made outside the injector (a command, a mediator) its context.
    template <class T>
    void injectInto(T* object) {
        attach(object);
    }

private:
    // The actor that got its context from this call (none if it had one: a factory may hand out a
    // singleton made through another binding).
    template <class T>
    Actor* attach(T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            auto* actor = dynamic_cast<Actor*>(object);
            if (!actor || (actor->hasContext() && &actor->injector() == this)) return nullptr;
            actor->attachContext(this, bus_);
            return actor;
        }
        return nullptr;
    }

    struct Binding {
        std::shared_ptr<void> instance;
        std::function<std::shared_ptr<void>(Injector&, Actor*&)> factory;
        Actor* unresolved = nullptr; // has its context, resolve() not run yet
    };
    std::unordered_map<std::type_index, Binding> bindings_;
    EventDispatcher* bus_;
};

inline Injector& Actor::injector() const {
    if (!injector_) throw MissingBinding("actor used before it was given its context");
    return *injector_;
}

template <class T>
std::shared_ptr<T> Actor::inject() const {
    return injector().getInstance<T>();
}

} // namespace vexa::fw
