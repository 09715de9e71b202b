/*
 * Supplies the next page as the action SwipeCommand sends.
 */
#include "app/controller/file/SwipeRightCommand.h"

#include "lib/events/FilePlayerEvent.h"

namespace vexa::app {

QString SwipeRightCommand::action() const {
    return lib::FilePlayerEvent::NEXT_PAGE;
}

} // namespace vexa::app
