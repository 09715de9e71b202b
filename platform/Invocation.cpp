/*
 * Holds the first invocation's argument until a listener exists; whichever of invoke and
 * setListener comes second triggers the single delivery.
 */
#include "platform/Invocation.h"

#include <QStringList>

namespace vexa::platform {

void Invocation::invoke(const QStringList& arguments) {
    if (invoked_) return;
    invoked_ = true;
    argument_ = arguments.isEmpty() ? QString() : arguments.first();
    deliver();
}

void Invocation::setListener(Listener listener) {
    listener_ = std::move(listener);
    deliver();
}

void Invocation::deliver() {
    if (!invoked_ || delivered_ || !listener_) return;
    delivered_ = true;
    // Calling a copy keeps the function alive if the listener clears or replaces itself.
    auto listener = listener_;
    listener(argument_);
}

} // namespace vexa::platform
