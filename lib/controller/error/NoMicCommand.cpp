/*
 * Supplies only the alert record and its text; all other behaviour is inherited from ErrorCommand.
 */
#include "lib/controller/error/NoMicCommand.h"
#include "lib/constants/AlertConstants.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::lib {

AlertVOPtr NoMicCommand::alertVo() {
    return confirmAlert(LanguageUtil::getInstance().getText(596), AlertConstants::REPEAT);
}

QString NoMicCommand::msg() {
    return LanguageUtil::getInstance().getText(597);
}

} // namespace vexa::lib
