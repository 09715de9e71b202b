/*
 * Keeps the parent's alert but shows its close control, and sends confirm through ExitCommand
 * instead of the parent's own action.
 */
#include "app/controller/error/MeetingUserAnotherLogin4Mob.h"
#include "app/controller/login/ExitCommand.h"
#include "framework/CommandMap.h"

namespace vexa::app {

lib::AlertVOPtr MeetingUserAnotherLogin4Mob::alertVo() {
    auto vo = MeetingUserAnotherLogin::alertVo();
    vo->closeIsShow = true;
    return vo;
}

void MeetingUserAnotherLogin4Mob::confirm() {
    commandMap().execute<ExitCommand>();
}

} // namespace vexa::app
