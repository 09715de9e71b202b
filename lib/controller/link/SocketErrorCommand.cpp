#include "lib/controller/link/SocketErrorCommand.h"
#include "framework/CommandMap.h"
#include "lib/controller/link/SocketCloseCommand.h"
#include "lib/controller/session/RecordJson.h"
#include "lib/events/packer/meeting/PackMeetingToServerEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

int SocketErrorCommand::attemptDelay(int attempt) {
    return 1000 << qBound(0, attempt - 1, 10);
}

void SocketErrorCommand::execute() {
    auto socket = inject<ISocketService>();
    const int made = socket->conect_times();
    if (made >= socket->conect_max_times()) {
        commandMap().execute<SocketCloseCommand>();
        return;
    }
    socket->setConect_times(made + 1);
    const int delay = attemptDelay(made + 1);
    if (const IUserPtr self = inject<IUserModel>()->userself(); self && self->uservo())
        Logger::log(QStringLiteral("SocketErrorCommand attempt %1 in %2 ms user=").arg(made + 1).arg(delay) +
                    RecordJson::text(RecordJson::user(self->uservo().get())));

    fw::Injector* in = &injector();
    socket->scheduleAttempt(delay, [in] {
        // The records as they stand when the attempt is made; the exit drops a waiting attempt.
        const IUserPtr self = in->getInstance<IUserModel>()->userself();
        const MeetingVOPtr meeting = in->getInstance<IMeetingModel>()->meetingVO();
        if (!self || !self->uservo() || !meeting) return;
        in->bus()->dispatchEvent(
            PackMeetingToServerEvent(PackMeetingToServerEvent::CONNECT, self->uservo(), meeting));
    });
}

} // namespace vexa::lib
