/*
 * Reports a closed session and, once the participant confirms, opens the closing page named in the
 * meeting data. The base command runs first, and only then does the own user's leave-room update
 * go out. The models and the browser are fetched in resolve() and used without null checks, so
 * resolve() has to run before execute() or confirm().
 */
#include "lib/controller/error/MeetingIsClosed.h"
#include "lib/constants/AlertConstants.h"
#include "lib/constants/ErrorConstants.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/LanguageUtil.h"
#include "lib/utils/Logger.h"
#include "platform/net/ISystemBrowser.h"

#include <QUrl>

namespace vexa::lib {

void MeetingIsClosed::resolve() {
    ErrorCommand::resolve();
    userModel_ = inject<IUserModel>();
    meetingModel_ = inject<IMeetingModel>();
    systemBrowser_ = inject<platform::ISystemBrowser>();
}

void MeetingIsClosed::execute() {
    ErrorCommand::execute();
    // Passes the room the user is in now; without an own user the update is skipped.
    if (const IUserPtr self = userModel_->userself()) self->updateLeaveRoom(self->roomId());
}

AlertVOPtr MeetingIsClosed::alertVo() {
    return confirmAlert(QString(), AlertConstants::REPEAT);
}

QString MeetingIsClosed::msg() {
    return LanguageUtil::getInstance().getText(ErrorConstants::textId(ErrorConstants::SESSION_IS_CLOSE));
}

void MeetingIsClosed::confirm() {
    // The meeting is read when the button is pressed, not when the alert was built; without a
    // meeting the address is empty.
    const MeetingVOPtr meeting = meetingModel_->meetingVO();
    const QString address = meeting ? meeting->msg_sessionClose : QString();
    Logger::log_fc(QStringLiteral("alert"),
                   QStringLiteral("[SessionIsClose] msg_sessionClose 需要打开链接:") + address);
    // The browser opens web addresses only.
    systemBrowser_->openUrl(QUrl(address));
}

} // namespace vexa::lib
