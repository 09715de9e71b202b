#include "app/controller/error/MeetingIsOutOfTimeAll4Mob.h"
#include "lib/constants/AlertConstants.h"
#include "lib/model/SystemModel.h"
#include "lib/utils/LanguageUtil.h"
#include "platform/ApplicationQuit.h"
#include "platform/net/ISystemBrowser.h"

#include <QUrl>

namespace vexa::app {

using namespace vexa::lib;

void MeetingIsOutOfTimeAll4Mob::resolve() {
    lib::MeetingIsOutOfTimeAll::resolve();
    applicationQuit_ = inject<platform::ApplicationQuit>();
    systemBrowser_ = inject<platform::ISystemBrowser>();
}

AlertVOPtr MeetingIsOutOfTimeAll4Mob::alertVo() {
    // Not the parent's alert: that one drops the last button, which this one keeps off iOS.
    auto vo = ErrorCommand::alertVo(); // NOLINT(bugprone-parent-virtual-call)
    vo->title = LanguageUtil::getInstance().getText(589);
    if (SystemModel::operating_system == SystemModel::SYS_IOS)
        vo->typeArr = {AlertBtnVO(AlertConstants::NO_BUTTON)};
    return vo;
}

QString MeetingIsOutOfTimeAll4Mob::msg() {
    QString text = MeetingIsOutOfTimeAll::msg();
    if (SystemModel::operating_system == SystemModel::SYS_IOS)
        text += QStringLiteral("\n") + LanguageUtil::getInstance().getText(610);
    return text;
}

void MeetingIsOutOfTimeAll4Mob::confirm() {
    // The quit takes effect once the tap's handling has ended, so the page is opened as well.
    const QString address = endAddress();
    applicationQuit_->quit();
    systemBrowser_->openUrl(QUrl(address));
}

} // namespace vexa::app
