/*
 * Shifts the application up by the keyboard's height, or back to 0, as the event's value tells.
 */
#include "app/controller/room/SoftKeyboardOpenOrClose.h"
#include "app/Mobile.h"
#include "lib/events/RootEvent.h"
#include "platform/input/ISoftKeyboard.h"

namespace vexa::app {

void SoftKeyboardOpenOrClose::resolve() {
    mobile_ = inject<Mobile>();
    softKeyboard_ = inject<platform::ISoftKeyboard>();
}

void SoftKeyboardOpenOrClose::execute() {
    const QVariant& value = event<lib::RootEvent>().value;
    // Only a real bool counts as up; a string would pass toBool() for many texts but is taken as
    // down.
    const bool up = value.typeId() == QMetaType::Bool && value.toBool();
    // A height of 300 gives y -300.
    mobile_->setY(up ? -softKeyboard_->height() : 0);
}

} // namespace vexa::app
