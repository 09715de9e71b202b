/*
 * Runs a fresh command for each matching event of a binding. run() owns the command in a local
 * pointer, and running_ holds that pointer's address so that detain() can move the command into
 * detained_. release() passes it on to released_, which is emptied on a later turn of the event
 * loop.
 */
#include "framework/CommandMap.h"

#include <QTimer>

#include <algorithm>

namespace vexa::fw {

CommandMap::~CommandMap() {
    // The listeners capture this map, so none may stay on the bus after it.
    for (const auto& b : bindings_)
        bus_.removeEventListener(b.listener);
}

void CommandMap::addBinding(const QString& type, std::type_index command, Matcher matcher,
                            std::type_index eventClass, Factory factory) {
    // A repeated binding is ignored, so one event does not run the command twice.
    if (findBinding(type, command, eventClass) != bindings_.end()) return;
    auto id = bus_.addEventListener(
        type, [this, matcher = std::move(matcher), factory = std::move(factory)](const Event& e) {
            if (matcher && !matcher(e)) return;
            run(factory(), &e);
        });
    bindings_.push_back(Binding{type, command, eventClass, id});
}

void CommandMap::removeBinding(const QString& type, std::type_index command, std::type_index eventClass) {
    auto it = findBinding(type, command, eventClass);
    if (it == bindings_.end()) return;
    bus_.removeEventListener(it->listener);
    bindings_.erase(it);
}

std::vector<CommandMap::Binding>::const_iterator
CommandMap::findBinding(const QString& type, std::type_index command, std::type_index eventClass) const {
    return std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& b) {
        return b.type == type && b.command == command && b.eventClass == eventClass;
    });
}

void CommandMap::run(std::unique_ptr<Command> command, const Event* event) {
    command->prepare(this, event);
    injector_.injectInto(command.get()); // its context and collaborators, before it runs
    // detain() empties `command` during execute(), so the call goes through a plain pointer.
    Command* raw = command.get();
    if (observer_) observer_(typeid(*raw));
    running_.push_back(&command);
    // The entry leaves the stack however execute() ends, a throw included.
    struct Running {
        std::vector<std::unique_ptr<Command>*>& stack;
        ~Running() { stack.pop_back(); }
    } running{running_};
    raw->execute();
    // Unless it detained itself, `command` still owns it and drops it here.
}

void CommandMap::detain(Command* command) {
    // Only a command still inside execute() is found here; for another, nothing changes hands.
    for (auto it = running_.rbegin(); it != running_.rend(); ++it) {
        if ((*it)->get() == command) {
            detained_.emplace(command, std::move(**it));
            return;
        }
    }
}

void CommandMap::release(Command* command) {
    auto it = detained_.find(command);
    if (it == detained_.end()) return;
    released_.push_back(std::move(it->second));
    detained_.erase(it);
    // Only the first release of a batch sets the timer: three releases in one turn share one call.
    // With graveyard_ as context, the call is dropped if the map dies first.
    if (released_.size() == 1)
        QTimer::singleShot(0, &graveyard_, [this] {
            // Taken out first, so a destructor that releases another command starts a new batch
            // instead of altering the one being destroyed.
            auto dead = std::move(released_);
            released_.clear();
        });
}

} // namespace vexa::fw
