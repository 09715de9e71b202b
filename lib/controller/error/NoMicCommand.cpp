#include "lib/controller/error/NoMicCommand.h"
#include "lib/constants/AlertConstants.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::lib {

AlertVOPtr NoMicCommand::alertVo() {
    auto vo = std::make_shared<AlertVO>();
    vo->title = LanguageUtil::getInstance().getText(596);
    vo->depictStr = msg();
    vo->type = AlertConstants::REPEAT;
    vo->closeIsShow = false;
    vo->typeArr = {AlertBtnVO(AlertConstants::BUTTON_CONFIRM, buttonCallback([this] { confirm(); }))};
    return vo;
}

QString NoMicCommand::msg() {
    return LanguageUtil::getInstance().getText(597);
}

} // namespace vexa::lib
