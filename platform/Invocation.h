#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace vexa::platform {

// The application's invocation: the first argument of the first invocation (the URL a scheme handler
// passes), held until a listener asks for it. Later invocations are ignored, so a second link opened
// while the client runs cannot swap the session under it.
class Invocation {
public:
    using Listener = std::function<void(const QString& argument)>;

    // Called by the runtime (main) with the invocation's arguments.
    void invoke(const QStringList& arguments);
    // The held invocation, if any, reaches the listener at once.
    void setListener(Listener listener);
    void clearListener() { listener_ = nullptr; }
    bool hasListener() const { return bool(listener_); }
    // Whether the client was started with an argument (a class link) rather than for the login page.
    bool carriedArgument() const { return invoked_ && !argument_.isEmpty(); }

private:
    void deliver();

    bool invoked_ = false;
    bool delivered_ = false;
    QString argument_;
    Listener listener_;
};

} // namespace vexa::platform
