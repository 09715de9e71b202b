/*
 * Announces a new vote and remembers how many options it has. The count is limited to 0 to
 * MAX_OPTIONS before it is stored or shown, so both places agree. SesystemSyncTheVoteCommand later
 * reads the stored count to filter the answer.
 */
#include "lib/controller/system/ReSystemStartTheVoteCommand.h"

#include "lib/events/LibTheVoteStartEvent.h"
#include "lib/events/packer/system/PackSystemVoteStartEvent.h"
#include "lib/model/ISystemModel.h"
#include "lib/service/parse/system/PackSystemOut_4.h"
#include "lib/utils/Logger.h"

#include <algorithm>

namespace vexa::lib {

void ReSystemStartTheVoteCommand::resolve() {
    systemModel_ = inject<ISystemModel>();
}

void ReSystemStartTheVoteCommand::execute() {
    const auto* vote = event<PackSystemVoteStartEvent>().objAs<PackSystemOut_4>();
    if (!vote) return;
    // A negative count becomes 0, and 10 becomes 8 below; the log keeps the received figure.
    int size = std::max(vote->size, 0);
    if (size > MAX_OPTIONS) {
        Logger::log(QStringLiteral("ReSystemStartTheVoteCommand: %1 options, the pop-up shows %2")
                        .arg(vote->size)
                        .arg(MAX_OPTIONS));
        size = MAX_OPTIONS;
    }
    // Stored before the event, so an answer sent in response is already checked against this vote.
    systemModel_->setVoteOptions(size);
    LibTheVoteStartEvent start(LibTheVoteStartEvent::RETURN_START_THEVOTE);
    start.description = vote->description;
    start.second = vote->second;
    start.size = size;
    start.voteType = vote->voteType;
    dispatch(start);
    Logger::log_tv(QStringLiteral("lib + 发起投票返回 + ReSystemStartTheVoteCommand"));
}

} // namespace vexa::lib
