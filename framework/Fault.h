#pragma once

#include <QString>
#include <exception>
#include <stdexcept>
#include <typeinfo>

namespace vexa::fw {

class Event;

// How this code treats errors; every layer keeps to it.
//  - Wrong input from outside (a cut frame, a bad file, an odd reply) is not an exception: the
//    reader marks it failed, the caller logs one line and drops that input. Only that is a decode
//    failure.
//  - An exception is a fault of our own code: a command, mediator, model or listener that broke.
//    It is stopped where it entered: the bus catches it at the listener that threw, logs it with
//    the event's type and runs the next listener, so a frame's other handlers still run and a
//    handler's bug is never reported as the frame's.
//  - No exception reaches Qt's event loop: Application::notify catches what came in without the
//    bus (a timer, a socket notice, a queued call), logs it with the Qt event's type and the
//    receiver, and the loop goes on.
//  - A bus belongs to the thread that made it; debug builds stop at a call from any other thread.
class Fault {
public:
    // Logs the exception now being handled (call from inside a catch block).
    static void report(const QString& where, const std::exception_ptr& error);
    // An event of another class than its listener reads came with the listener's type string:
    // logged with the type and both classes, and the listener is not called.
    static void wrongEventClass(const Event& event, const std::type_info& expected);
    static QString wrongEventText(const Event& event, const std::type_info& expected);
};

// Thrown by Command::event<E>() for the same fault, so the bus logs it at the command's listener.
class WrongEventClass : public std::logic_error {
public:
    WrongEventClass(const Event& event, const std::type_info& expected);
};

} // namespace vexa::fw
