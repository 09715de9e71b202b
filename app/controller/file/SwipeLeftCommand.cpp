/*
 * Supplies the previous page as the action SwipeCommand sends.
 */
#include "app/controller/file/SwipeLeftCommand.h"

#include "lib/events/FilePlayerEvent.h"

namespace vexa::app {

QString SwipeLeftCommand::action() const {
    return lib::FilePlayerEvent::PREV_PAGE;
}

} // namespace vexa::app
