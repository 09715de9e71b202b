/*
 * Adjusts the buttons of the library's session-over alert for iOS and answers OK with ExitCommand.
 */
#include "app/controller/link/ReMeetingClosed4Mob.h"
#include "app/controller/login/ExitCommand.h"
#include "framework/CommandMap.h"
#include "lib/constants/AlertConstants.h"
#include "lib/model/SystemModel.h"

namespace vexa::app {

using namespace vexa::lib;

std::unique_ptr<AlertEvent> ReMeetingClosed4Mob::alertEvent() {
    auto event = ReMeetingClosedCommand::alertEvent();
    // The whole button list is replaced by a single entry that is given no callback here.
    if (SystemModel::operating_system == SystemModel::SYS_IOS)
        event->vo->typeArr = {AlertBtnVO(AlertConstants::NO_BUTTON)};
    return event;
}

void ReMeetingClosed4Mob::onOK() {
    commandMap().execute<ExitCommand>();
}

} // namespace vexa::app
