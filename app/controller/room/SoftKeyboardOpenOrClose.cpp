#include "app/controller/room/SoftKeyboardOpenOrClose.h"
#include "app/Mobile.h"
#include "lib/events/RootEvent.h"
#include "platform/input/ISoftKeyboard.h"

namespace vexa::app {

void SoftKeyboardOpenOrClose::execute() {
    const QVariant& value = event<lib::RootEvent>().value;
    const bool up = value.typeId() == QMetaType::Bool && value.toBool();
    inject<Mobile>()->setY(up ? -inject<platform::ISoftKeyboard>()->height() : 0);
}

} // namespace vexa::app
