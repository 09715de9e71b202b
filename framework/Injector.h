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

namespace vexa::fw {

class Injector;
class EventDispatcher;

// Base of everything the injector creates that wants the context: models, services, commands and
// mediators. Collaborators are never resolved in constructors. resolve() is where an actor looks
// them up, once, right after it got its context and before anything uses it, so a missing binding
// fails there with its name instead of deep inside a handler later.
//  - A singleton is resolved on the first request for it, after the injector has stored it: two
//    singletons that resolve each other both find the other (hold such collaborators as plain
//    pointers, a shared_ptr both ways would never be freed).
//  - A mapped value is resolved on the first request for it, so it may need bindings made after it.
//  - A command or mediator is resolved when the map hands it its context, before execute() or
//    onRegister(); a mediator built by hand resolves in registerWith(). Any other actor built by
//    hand is resolved by Injector::injectInto(), or by resolveOnce() after attachContext().
class Actor {
public:
    virtual ~Actor() = default;

    void attachContext(Injector* injector, EventDispatcher* bus) {
        injector_ = injector;
        bus_ = bus;
    }
    Injector& injector() const;
    EventDispatcher& bus() const;
    bool hasContext() const { return injector_ != nullptr; }

    template <class T>
    std::shared_ptr<T> inject() const;
    // The binding of T, or null when there is none: for a collaborator the actor can do without.
    template <class T>
    std::shared_ptr<T> injectIfMapped() const;
    void dispatch(const class Event& event) const;

    // Runs resolve() the first time only; a resolve() that threw runs again on the next request. A
    // missing binding names the actor that needed it, and through nested creation each one above.
    void resolveOnce();

protected:
    virtual void resolve() {}

private:
    Injector* injector_ = nullptr;
    EventDispatcher* bus_ = nullptr;
    bool resolved_ = false;
};

class MissingBinding : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The readable name of a type, for messages.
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
        Actor* actor = attach(value.get());
        auto& b = bindings_[typeid(I)];
        b.instance = std::static_pointer_cast<void>(value);
        b.actor = actor;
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
        b.actor = nullptr;
        b.factory = [factory = std::move(factory)](Injector& in) {
            auto made = factory(in);
            Actor* actor = in.attach(made.get());
            return Made{std::static_pointer_cast<void>(made), actor};
        };
    }

    // Each request for I creates a new Impl (the system and heartbeat codecs are asked for that way).
    template <class I, class Impl = I>
    std::shared_ptr<I> instantiate() {
        auto made = std::make_shared<Impl>();
        if (Actor* actor = attach(made.get())) actor->resolveOnce();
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
        if (!b.instance) {
            // Stored before it resolves, so a collaborator that asks back gets this one.
            auto made = b.factory(*this);
            b.instance = std::move(made.instance);
            b.actor = made.actor;
        }
        // Kept before resolving: resolve() may remap I.
        auto instance = std::static_pointer_cast<I>(b.instance);
        if (Actor* actor = b.actor) actor->resolveOnce();
        return instance;
    }

    // Gives an object made outside the injector (a command, a mediator) its context and resolves it.
    template <class T>
    void injectInto(T* object) {
        if (Actor* actor = attach(object)) actor->resolveOnce();
    }

private:
    template <class T>
    Actor* attach(T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* actor = dynamic_cast<Actor*>(object)) {
                actor->attachContext(this, bus_);
                return actor;
            }
        }
        return nullptr;
    }

    struct Made {
        std::shared_ptr<void> instance;
        Actor* actor;
    };
    struct Binding {
        std::shared_ptr<void> instance;
        Actor* actor = nullptr;
        std::function<Made(Injector&)> factory;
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

template <class T>
std::shared_ptr<T> Actor::injectIfMapped() const {
    Injector& in = injector();
    return in.hasMapping<T>() ? in.getInstance<T>() : nullptr;
}

} // namespace vexa::fw
