/*
 * Supplies the next frame as the action SwipeCommand sends.
 */
#include "app/controller/file/SwipeDownCommand.h"

#include "lib/events/FilePlayerEvent.h"

namespace vexa::app {

QString SwipeDownCommand::action() const {
    return lib::FilePlayerEvent::NEXT_FRAME;
}

} // namespace vexa::app
