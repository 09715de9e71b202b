#pragma once

#include "framework/Command.h"
#include "framework/EventDispatcher.h"
#include "framework/Injector.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace vexa::fw {

// Binds (type string, event class) to a command class. Each binding is one listener on the bus, so
// bindings made at start-up run before every listener added later, in the order they were made.
// A binding with an event class runs only for events of that class or a subclass; one without a
// class runs for any event of the type.
class CommandMap {
public:
    CommandMap(EventDispatcher& bus, Injector& injector)
        : bus_(bus)
        , injector_(injector) {}
    ~CommandMap();
    CommandMap(const CommandMap&) = delete;
    CommandMap& operator=(const CommandMap&) = delete;

    template <class C, class E = void>
    void mapEvent(const QString& type) {
        addBinding(type, typeid(C), eventMatcher<E>(), eventKey<E>(), [] { return std::make_unique<C>(); });
    }

    template <class C, class E = void>
    void unmapEvent(const QString& type) {
        removeBinding(type, typeid(C), eventKey<E>());
    }

    template <class C, class E = void>
    bool hasEventCommand(const QString& type) const {
        return findBinding(type, typeid(C), eventKey<E>()) != bindings_.end();
    }

    // Runs a command at once, with no event (or with the given one).
    template <class C>
    void execute(const Event* event = nullptr) {
        run(std::make_unique<C>(), event);
    }

    // Hears every command just before it runs (diagnostics and tests).
    using Observer = std::function<void(std::type_index command)>;
    void setObserver(Observer observer) { observer_ = std::move(observer); }

    int bindingCount() const { return int(bindings_.size()); }
    int detainedCount() const { return int(detained_.size()); }
    // Commands now inside execute() (nested runs count each).
    int runningCount() const { return int(running_.size()); }

    // Used by Command::detain/release.
    void detain(Command* command);
    void release(Command* command);

private:
    using Factory = std::function<std::unique_ptr<Command>()>;
    using Matcher = std::function<bool(const Event&)>;
    struct Binding {
        QString type;
        std::type_index command;
        std::type_index eventClass;
        ListenerId listener;
    };

    template <class E>
    static Matcher eventMatcher() {
        if constexpr (std::is_void_v<E>) {
            return nullptr;
        } else {
            return [](const Event& e) { return eventAs<E>(e) != nullptr; };
        }
    }
    template <class E>
    static std::type_index eventKey() {
        return typeid(E);
    }

    void addBinding(const QString& type, std::type_index command, Matcher matcher, std::type_index eventClass,
                    Factory factory);
    void removeBinding(const QString& type, std::type_index command, std::type_index eventClass);
    std::vector<Binding>::const_iterator findBinding(const QString& type, std::type_index command,
                                                     std::type_index eventClass) const;
    void run(std::unique_ptr<Command> command, const Event* event);

    EventDispatcher& bus_;
    Injector& injector_;
    std::vector<Binding> bindings_;
    // The commands now inside execute(), innermost last; detain() takes its owner from here.
    std::vector<std::unique_ptr<Command>*> running_;
    std::unordered_map<Command*, std::unique_ptr<Command>> detained_;
    // Released commands are destroyed on the next turn of the event loop, never inside the
    // callback that released them.
    std::vector<std::unique_ptr<Command>> released_;
    QObject graveyard_;
    Observer observer_;
};

} // namespace vexa::fw
