#pragma once

#include <QString>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace vexa::fw {

// A notice on the bus: the system's own type string plus whatever a subclass carries. Every
// subclass derives through EventOf, which writes clone() for it, so a copy never drops a field.
class Event {
public:
    explicit Event(QString type)
        : type_(std::move(type)) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const QString& type() const { return type_; }
    virtual std::unique_ptr<Event> clone() const {
        checkCloneOf(typeid(Event));
        return std::make_unique<Event>(*this);
    }

protected:
    // A class that derived from an event without EventOf would be copied as its parent: refuse.
    void checkCloneOf(const std::type_info& copied) const {
        if (typeid(*this) != copied) throwSlicedClone(copied);
    }

private:
    [[noreturn]] void throwSlicedClone(const std::type_info& copied) const;

    QString type_;
};

// `class FooEvent final : public fw::EventOf<FooEvent>`, or `EventOf<BarEvent, FooEvent>` for an
// event that extends FooEvent. Constructors name the base as `EventOf(...)`.
template <class Derived, class Base = Event>
class EventOf : public Base {
    static_assert(std::is_base_of_v<Event, Base>);

public:
    using Base::Base;

    std::unique_ptr<Event> clone() const override {
        static_assert(std::is_base_of_v<EventOf, Derived>, "EventOf<Derived>: Derived must derive from it");
        this->checkCloneOf(typeid(Derived));
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// The one checked conversion from the bus's Event to the class a listener reads. Null when the
// event is of another class; the caller reports that as a fault (see Fault::wrongEventClass).
template <class E>
const E* eventAs(const Event& event) {
    static_assert(std::is_base_of_v<Event, E>);
    if constexpr (std::is_same_v<E, Event>) {
        return &event;
    } else {
        // The exact class is the common case and costs one comparison.
        if (typeid(event) == typeid(E)) return static_cast<const E*>(&event);
        return dynamic_cast<const E*>(&event);
    }
}

// Raised once on the application bus when the context has finished its bootstraps.
struct ContextEvent {
    static inline const QString STARTUP_COMPLETE = QStringLiteral("startupComplete");
};

} // namespace vexa::fw
