/*
 * Repacks the participant's answer from the vote view's event into a STUDENT_VOTE request and logs
 * it.
 */
#include "app/controller/vote/TheSyncVoteCommand.h"
#include "app/event/TheVoteViewEvent.h"
#include "lib/events/packer/system/PackSystemToServerTheVotetEvent.h"
#include "lib/utils/Logger.h"

namespace vexa::app {

void TheSyncVoteCommand::execute() {
    const auto& vote = event<TheVoteViewEvent>();
    lib::PackSystemToServerTheVotetEvent request(lib::PackSystemToServerTheVotetEvent::STUDENT_VOTE);
    // The mask is passed on unchanged: a result of 5, bits 0 and 2, leaves as 5.
    request.result = vote.result;
    dispatch(request);
    lib::Logger::log_tv(QStringLiteral("ui + 学生投票  TheSyncVoteCommand") + QStringLiteral("结果") +
                        QString::number(vote.result));
}

} // namespace vexa::app
