/*
 * Handles an entry before the session's start: it stores session mode 101, announces the change,
 * runs the base error command and then disconnects the socket. For the alert, timedAlert() takes
 * the current and the start time first and then asks msg() for the text, since msg() chooses by
 * comparing the two. Both buttons end in the same closeTC4PC() call.
 */
#include "lib/controller/error/MeetingIsNotReady.h"
#include "lib/constants/AlertConstants.h"
#include "lib/constants/ErrorConstants.h"
#include "lib/events/MeetingEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/utils/ExternalInterfaceUtils.h"
#include "lib/utils/LanguageUtil.h"
#include "lib/utils/Logger.h"

#include <QDateTime>

namespace vexa::lib {

void MeetingIsNotReady::resolve() {
    ErrorCommand::resolve();
    meetingModel_ = inject<IMeetingModel>();
    socketService_ = inject<ISocketService>();
}

void MeetingIsNotReady::execute() {
    // The mode is stored before the event is dispatched, so a listener that reads the model finds
    // 101. Without a meeting nothing is stored, but the event still goes out.
    if (const MeetingVOPtr meeting = meetingModel_->meetingVO()) meeting->currentSessionMode = 101;
    dispatch(MeetingEvent(MeetingEvent::MEETING_MODE_CHANGE));
    ErrorCommand::execute();
    Logger::log(QStringLiteral("MeetingIsNotReady"));
    socketService_->disConnect();
}

AlertVOPtr MeetingIsNotReady::timedAlert() {
    nowTime = int(QDateTime::currentMSecsSinceEpoch() / 1000);
    const MeetingVOPtr meeting = meetingModel_->meetingVO();
    bool ok = false;
    // The start time is text in milliseconds: "5000999" becomes second 5000. If the meeting is
    // missing or the text is not a number, ok stays false and the start time becomes 0.
    const qint64 start = meeting ? meeting->meetingStartTime.toLongLong(&ok) : 0;
    sessionStartTime = ok ? int(start / 1000) : 0;
    Logger::error(QStringLiteral("error"), QStringLiteral("[SessionIsNotReady] 课程还没有准备好") +
                                               QString::number(sessionStartTime) + QStringLiteral("nowTime") +
                                               QString::number(nowTime));
    auto vo = std::make_shared<AlertVO>();
    // Seconds left until the start: start 1000 and now 940 give 60. The value is zero or negative
    // once the start has passed.
    vo->time = sessionStartTime - nowTime;
    // Must come after both times are set, because msg() compares them.
    vo->depictStr = msg();
    vo->type = AlertConstants::REPEAT;
    vo->closeIsShow = true;
    return vo;
}

AlertVOPtr MeetingIsNotReady::alertVo() {
    auto vo = timedAlert();
    vo->title = QString();
    vo->typeArr = {AlertBtnVO(AlertConstants::BUTTON_CONFIRM, buttonCallback([this] { confirm(); })),
                   AlertBtnVO(AlertConstants::BUTTON_CANCEL, buttonCallback([this] { cancel(); }))};
    return vo;
}

QString MeetingIsNotReady::msg() {
    // Equality counts as started: now 1000 and start 1000 pick SESSION_IS_NOT_READY2. An
    // unreadable start time is 0 and so picks that text too.
    const int id = nowTime >= sessionStartTime ? ErrorConstants::textId(ErrorConstants::SESSION_IS_NOT_READY2)
                                               : ErrorConstants::textId(ErrorConstants::SESSION_IS_NOT_READY);
    return LanguageUtil::getInstance().getText(id);
}

void MeetingIsNotReady::confirm() {
    ExternalInterfaceUtils::closeTC4PC();
}

void MeetingIsNotReady::cancel() {
    ExternalInterfaceUtils::closeTC4PC();
}

} // namespace vexa::lib
