/*
 * Repackages the published vote results as an END_THEVOTE event, so that listeners get plain maps
 * instead of packet records.
 */
#include "lib/controller/system/ReSystemEndTheVoteCommand.h"

#include "lib/events/LibEndTheVoteEvent.h"
#include "lib/events/packer/system/PackSystemVoteEndEvent.h"
#include "lib/utils/Logger.h"

#include <QVariantMap>

namespace vexa::lib {

void ReSystemEndTheVoteCommand::execute() {
    const PackSystemOut_6& results = event<PackSystemVoteEndEvent>().obj;
    LibEndTheVoteEvent end(LibEndTheVoteEvent::END_THEVOTE);
    end.size = results.size;
    end.status = results.status;
    // The map keys are plain strings, so the compiler won't catch a renamed one; with no voters
    // nothing is appended and the event still goes out.
    for (const PackSystemVoteResult& voter : results.result2)
        end.objs.append(QVariantMap{{QStringLiteral("userId"), voter.userId},
                                    {QStringLiteral("userName"), voter.userName},
                                    {QStringLiteral("result"), voter.result}});
    dispatch(end);
    Logger::log_tv(QStringLiteral("lib，公布投票结果返回 ReSystemEndTheVoteCommand"));
}

} // namespace vexa::lib
