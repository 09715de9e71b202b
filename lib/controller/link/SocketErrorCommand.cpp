/*
 * Turns a socket failure into a delayed new login. The attempt counter kept by the socket service
 * decides: at the maximum control passes to SocketCloseCommand, otherwise the counter goes up by
 * one and a callback is scheduled. When the callback fires, it reads the own user and the meeting
 * afresh and dispatches a CONNECT event with them.
 */
#include "lib/controller/link/SocketErrorCommand.h"
#include "framework/CommandMap.h"
#include "framework/EventDispatcher.h"
#include "lib/controller/link/SocketCloseCommand.h"
#include "lib/controller/session/RecordJson.h"
#include "lib/events/packer/meeting/PackMeetingToServerEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

// Doubles 1000 ms by shifting: attempt 1 gives 1000, attempt 4 gives 1000 << 3 = 8000. The bound
// keeps the shift between 0 and 10, so the wait never exceeds 1,024,000 ms and the result fits an
// int.
int SocketErrorCommand::attemptDelay(int attempt) {
    return 1000 << qBound(0, attempt - 1, 10);
}

void SocketErrorCommand::resolve() {
    socketService_ = inject<ISocketService>();
    userModel_ = inject<IUserModel>();
    meetingModel_ = inject<IMeetingModel>();
}

void SocketErrorCommand::execute() {
    auto socket = socketService_;
    const int made = socket->conect_times();
    if (made >= socket->conect_max_times()) {
        commandMap().execute<SocketCloseCommand>();
        return;
    }
    // Counted when scheduled, not when made, so a failure during the wait already sees the higher
    // number.
    socket->setConect_times(made + 1);
    const int delay = attemptDelay(made + 1);
    if (const IUserPtr self = userModel_->userself(); self && self->uservo())
        Logger::log(QStringLiteral("SocketErrorCommand attempt %1 in %2 ms user=").arg(made + 1).arg(delay) +
                    RecordJson::text(RecordJson::user(self->uservo().get())));

    // The attempt outlives this command: it holds the models weakly, as the socket service holds it.
    socket->scheduleAttempt(
        delay, [users = std::weak_ptr(userModel_), meetings = std::weak_ptr(meetingModel_), bus = &bus()] {
            // The records as they stand when the attempt is made; the exit drops a waiting attempt.
            const auto userModel = users.lock();
            const auto meetingModel = meetings.lock();
            // Either lock comes back null once its model is destroyed, and the attempt then lapses
            // silently.
            if (!userModel || !meetingModel) return;
            const IUserPtr self = userModel->userself();
            const MeetingVOPtr meeting = meetingModel->meetingVO();
            if (!self || !self->uservo() || !meeting) return;
            bus->dispatchEvent(
                PackMeetingToServerEvent(PackMeetingToServerEvent::CONNECT, self->uservo(), meeting));
        });
}

} // namespace vexa::lib
