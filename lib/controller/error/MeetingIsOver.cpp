#include "lib/controller/error/MeetingIsOver.h"
#include "lib/constants/ErrorConstants.h"
#include "lib/utils/ExternalInterfaceUtils.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::lib {

AlertVOPtr MeetingIsOver::alertVo() {
    auto vo = ErrorCommand::alertVo();
    // A class name is no title for a participant.
    vo->title = LanguageUtil::getInstance().getText(589);
    return vo;
}

QString MeetingIsOver::msg() {
    return LanguageUtil::getInstance().getText(ErrorConstants::ERROR_SESSION_IS_OVER);
}

void MeetingIsOver::confirm() {
    ExternalInterfaceUtils::closeTC4PC();
}

} // namespace vexa::lib
