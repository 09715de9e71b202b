#include "lib/controller/link/NetConnectErrorCommand.h"
#include "lib/constants/AlertConstants.h"
#include "lib/constants/ErrorConstants.h"
#include "lib/utils/ExternalInterfaceUtils.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::lib {

AlertVOPtr NetConnectErrorCommand::alertVo() {
    auto vo = std::make_shared<AlertVO>();
    vo->title = QString();
    vo->depictStr = msg();
    vo->type = AlertConstants::REPEAT;
    vo->closeIsShow = false;
    vo->typeArr = {AlertBtnVO(AlertConstants::BUTTON_CONFIRM, buttonCallback([this] { confirm(); }))};
    return vo;
}

QString NetConnectErrorCommand::msg() {
    return LanguageUtil::getInstance().getText(ErrorConstants::ERROR_VIDEO_CONNECT);
}

void NetConnectErrorCommand::confirm() {
    ExternalInterfaceUtils::reLoad();
}

} // namespace vexa::lib
