#pragma once

#include <QString>
#include <memory>

namespace vexa::fw {

// A notice on the bus: the system's own type string plus whatever a subclass carries. Subclasses
// override clone() so a copy never drops a payload field.
class Event {
public:
    explicit Event(QString type)
        : type_(std::move(type)) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const QString& type() const { return type_; }
    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }

private:
    QString type_;
};

// Raised once on the application bus when the context has finished its bootstraps.
struct ContextEvent {
    static inline const QString STARTUP_COMPLETE = QStringLiteral("startupComplete");
};

} // namespace vexa::fw
