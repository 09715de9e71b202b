/*
 * Lets a command outlive its run by handing its ownership to the map; repeated calls do nothing.
 */
#include "framework/Command.h"
#include "framework/CommandMap.h"

namespace vexa::fw {

void Command::detain() {
    if (detained_ || !map_) return;
    detained_ = true;
    if (event_) {
        keptEvent_ = event_->clone();
        // The dispatched event may be gone by then.
        event_ = keptEvent_.get();
    }
    map_->detain(this);
}

void Command::release() {
    if (!detained_) return;
    detained_ = false;
    map_->release(this);
}

} // namespace vexa::fw
