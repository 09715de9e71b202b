/*
 * Builds the error that stops clone() from copying an event as its parent class and losing the
 * subclass's fields.
 */
#include "framework/Event.h"
#include "framework/Injector.h"

namespace vexa::fw {

void Event::throwSlicedClone(const std::type_info& copied) const {
    throw std::logic_error("event " + typeName(typeid(*this)) + " of " + type_.toStdString() +
                           " would be cloned as " + typeName(copied) + ": derive it through EventOf");
}

} // namespace vexa::fw
