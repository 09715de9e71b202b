/*
 * Adapts the parent's out-of-time alert to a device. Both the buttons and the message depend on
 * the operating system, and confirm quits the application and opens the end page.
 */
#include "app/controller/error/MeetingIsOutOfTime4Mob.h"
#include "lib/constants/AlertConstants.h"
#include "lib/model/SystemModel.h"
#include "lib/utils/LanguageUtil.h"
#include "platform/ApplicationQuit.h"
#include "platform/net/ISystemBrowser.h"

#include <QUrl>

namespace vexa::app {

using namespace vexa::lib;

void MeetingIsOutOfTime4Mob::resolve() {
    lib::MeetingIsOutOfTime::resolve();
    applicationQuit_ = inject<platform::ApplicationQuit>();
    systemBrowser_ = inject<platform::ISystemBrowser>();
}

AlertVOPtr MeetingIsOutOfTime4Mob::alertVo() {
    auto vo = MeetingIsOutOfTime::alertVo();
    // The iOS button is given no callback here, unlike the parent's buttons, which are kept
    // elsewhere.
    if (SystemModel::operating_system == SystemModel::SYS_IOS)
        vo->typeArr = {AlertBtnVO(AlertConstants::NO_BUTTON)};
    return vo;
}

QString MeetingIsOutOfTime4Mob::msg() {
    QString text = MeetingIsOutOfTime::msg();
    // On iOS, text 610 follows the parent's message on a new line.
    if (SystemModel::operating_system == SystemModel::SYS_IOS)
        text += QStringLiteral("\n") + LanguageUtil::getInstance().getText(610);
    return text;
}

void MeetingIsOutOfTime4Mob::confirm() {
    // The quit takes effect once the tap's handling has ended, so the page is opened as well.
    const QString address = endAddress();
    applicationQuit_->quit();
    systemBrowser_->openUrl(QUrl(address));
}

} // namespace vexa::app
