/*
 * Detains itself until the invocation listener fires, then clears that listener and releases
 * itself.
 */
#include "app/controller/CheckLoginCommand.h"
#include "platform/Invocation.h"

namespace vexa::app {

void CheckLoginCommand::execute() {
    detain();
    inject<platform::Invocation>()->setListener([this](const QString&) {
        inject<platform::Invocation>()->clearListener();
        release();
    });
}

} // namespace vexa::app
