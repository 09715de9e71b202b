/*
 * Links the vote pop-up to the room's events. A start event makes the footer submit again, and an
 * end event fills in the voters' names, shows the results and makes the footer close the pop-up.
 * resultsShown_ carries that choice between the listeners. resolve() must run before onRegister(),
 * which uses what it fetched.
 */
#include "app/view/TheVoteMediator.h"
#include "app/event/TheVoteViewEvent.h"
#include "lib/events/LibEndTheVoteEvent.h"
#include "lib/events/LibTheVoteStartEvent.h"
#include "lib/events/packer/system/PackSystemVoteStopEvent.h"
#include "lib/model/IUserModel.h"
#include "platform/ITimerService.h"

#include <QVariantMap>

namespace vexa::app {

using namespace vexa::lib;

void TheVoteMediator::resolve() {
    users_ = inject<IUserModel>();
    timers_ = injectIfMapped<platform::ITimerService>();
}

void TheVoteMediator::onRegister() {
    if (timers_) view().setTimers(timers_.get());
    addContextListener(LibTheVoteStartEvent::RETURN_START_THEVOTE,
                       [this](const fw::Event&) { resultsShown_ = false; });
    // The teacher's stop changes nothing in the pop-up.
    addContextListener(PackSystemVoteStopEvent::PACK_SYSTEM_VOTE_STOP, [](const fw::Event&) {});
    listen<LibEndTheVoteEvent>(LibEndTheVoteEvent::END_THEVOTE, [this](const LibEndTheVoteEvent& end) {
        QVariantList voters = end.objs;
        for (QVariant& v : voters) {
            // toMap() gives a copy, so the changed map is put back into the list. A voter whose
            // user is not found keeps the entry as it came.
            QVariantMap voter = v.toMap();
            IUserPtr user = users_->getUser(voter.value(QStringLiteral("userId")).toInt());
            if (user && user->uservo()) voter[QStringLiteral("userName")] = user->uservo()->nickName;
            v = voter;
        }
        resultsShown_ = true;
        view().showVoteResult(voters, end.size);
    });
    onView(view().notices, &TheVoteSignals::footTapped, [this] {
        if (resultsShown_) {
            view().closeVote();
            if (onClose) onClose(); // takes the pop-up away and removes this mediator
            return;
        }
        const int mask = view().answerMask();
        if (mask == 0) return; // nothing chosen: nothing is sent
        TheVoteViewEvent vote(TheVoteViewEvent::STUDENT_VOTE);
        vote.result = mask;
        dispatch(vote);
        // Drops the footer flag once the answer is sent, until the results raise it again.
        view().showSubmitted();
    });
}

} // namespace vexa::app
