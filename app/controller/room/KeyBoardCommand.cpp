/*
 * Drops the input focus on Enter and announces the soft keyboard as closed; other keys are only
 * logged.
 */
#include "app/controller/room/KeyBoardCommand.h"
#include "lib/events/RootEvent.h"
#include "lib/utils/KeyboardType.h"
#include "lib/utils/Logger.h"
#include "platform/input/ISoftKeyboard.h"

namespace vexa::app {

using namespace vexa::lib;

void KeyBoardCommand::resolve() {
    softKeyboard_ = inject<platform::ISoftKeyboard>();
}

void KeyBoardCommand::execute() {
    const QString name = event<RootEvent>().value.toString();
    Logger::log(QStringLiteral("按键:") + name);
    if (name != KeyboardType::ENTER) return;
    softKeyboard_->clearFocus();
    // SoftKeyboardOpenOrClose reads a bool false in this event as keyboard down and puts the
    // application back at y 0.
    dispatch(RootEvent(RootEvent::SOFTKEYBOARD, false));
}

} // namespace vexa::app
