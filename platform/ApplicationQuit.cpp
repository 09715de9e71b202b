/*
 * Counts each quit request before running the action, which defaults to ending the Qt event loop
 * with code 0.
 */
#include "platform/ApplicationQuit.h"

#include <QCoreApplication>

namespace vexa::platform {

ApplicationQuit::ApplicationQuit(Action action)
    : action_(std::move(action)) {
    if (!action_) action_ = [] { QCoreApplication::exit(0); };
}

void ApplicationQuit::quit() {
    ++requests_;
    action_();
}

} // namespace vexa::platform
