/*
 * Ends the session with an alert that offers one button fewer than the base record. The heartbeat
 * stops first, then the base error command runs, then the socket is disconnected. Confirming calls
 * closeTC4PC() and opens the meeting's end page in the browser.
 */
#include "lib/controller/error/MeetingIsOutOfTimeAll.h"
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

void MeetingIsOutOfTimeAll::resolve() {
    ErrorCommand::resolve();
    heatBeatModel_ = inject<IHeatBeatModel>();
    socketService_ = inject<ISocketService>();
    meetingModel_ = inject<IMeetingModel>();
    systemBrowser_ = inject<platform::ISystemBrowser>();
}

void MeetingIsOutOfTimeAll::execute() {
    // Stopped ahead of the disconnect below, so the heartbeat does not run on past the socket.
    heatBeatModel_->stop();
    ErrorCommand::execute();
    socketService_->disConnect();
}

AlertVOPtr MeetingIsOutOfTimeAll::alertVo() {
    auto vo = ErrorCommand::alertVo();
    vo->title = LanguageUtil::getInstance().getText(589);
    // removeLast() needs a list that is not empty, so this relies on the base record bringing its
    // buttons. It also relies on their order: the button to drop has to be the last one.
    vo->typeArr.removeLast(); // confirm only
    return vo;
}

QString MeetingIsOutOfTimeAll::msg() {
    return LanguageUtil::getInstance().getText(
        ErrorConstants::textId(ErrorConstants::SESSION_IS_OUTOFTIME_ALL));
}

QString MeetingIsOutOfTimeAll::endAddress() {
    const MeetingVOPtr meeting = meetingModel_->meetingVO();
    // An empty address stands for a missing meeting.
    return meeting ? meeting->error_sessionIsEnd : QString();
}

void MeetingIsOutOfTimeAll::confirm() {
    // Taken before closeTC4PC(), so the page to open is already fixed when the client is told to
    // close.
    const QString address = endAddress();
    Logger::error(QStringLiteral("error"),
                  QStringLiteral("[SessionIsOutOfTimeAll] error_sessionIsEnd需要打开的链接: ") + address);
    ExternalInterfaceUtils::closeTC4PC();
    systemBrowser_->openUrl(QUrl(address));
}

} // namespace vexa::lib
