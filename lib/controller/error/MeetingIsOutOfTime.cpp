/*
 * Ends the session for a participant whose class time is over. execute() stops the heartbeat, runs
 * the base error command and disconnects the socket, in that order. Confirming calls closeTC4PC()
 * and then opens the end page taken from the meeting data.
 */
#include "lib/controller/error/MeetingIsOutOfTime.h"
#include "lib/constants/AlertConstants.h"
#include "lib/constants/ErrorConstants.h"
#include "lib/model/IHeatBeatModel.h"
#include "lib/model/IMeetingModel.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/utils/ExternalInterfaceUtils.h"
#include "lib/utils/LanguageUtil.h"
#include "lib/utils/Logger.h"
#include "platform/net/ISystemBrowser.h"

#include <QUrl>

namespace vexa::lib {

void MeetingIsOutOfTime::resolve() {
    ErrorCommand::resolve();
    heatBeatModel_ = inject<IHeatBeatModel>();
    socketService_ = inject<ISocketService>();
    meetingModel_ = inject<IMeetingModel>();
    systemBrowser_ = inject<platform::ISystemBrowser>();
}

void MeetingIsOutOfTime::execute() {
    // Comes first, so the heartbeat is already stopped when the base command runs and the socket
    // goes down.
    heatBeatModel_->stop();
    ErrorCommand::execute();
    socketService_->disConnect();
}

AlertVOPtr MeetingIsOutOfTime::alertVo() {
    // Starts from the base record and replaces only the title, so the buttons stay as ErrorCommand
    // builds them.
    auto vo = ErrorCommand::alertVo();
    // A class name is no title for a participant.
    vo->title = LanguageUtil::getInstance().getText(589);
    return vo;
}

QString MeetingIsOutOfTime::msg() {
    return LanguageUtil::getInstance().getText(ErrorConstants::textId(ErrorConstants::SESSION_IS_OUTOFTIME));
}

QString MeetingIsOutOfTime::endAddress() {
    const MeetingVOPtr meeting = meetingModel_->meetingVO();
    // Without a meeting the address is empty.
    return meeting ? meeting->error_sessionIsEnd : QString();
}

void MeetingIsOutOfTime::confirm() {
    // The address is copied before closeTC4PC() runs, so opening the page does not depend on the
    // meeting still being in the model afterwards.
    const QString address = endAddress();
    Logger::error(QStringLiteral("error"),
                  QStringLiteral("[SessionIsOutOfTime] error_sessionIsEnd 需要打开的链接: ") + address);
    ExternalInterfaceUtils::closeTC4PC();
    systemBrowser_->openUrl(QUrl(address));
}

} // namespace vexa::lib
